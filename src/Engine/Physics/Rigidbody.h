#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// Makes the colliders at and below its object one kinematic body: it is moved by its object and pushes nothing.
class Rigidbody : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);

    // Off, its colliders make no contacts and no query finds them. Switching off ends its contacts at once.
    void SetSimulated(bool simulated);
    bool IsSimulated() const { return _simulated && IsRunning(); }
    // Off, queries still find it while it is simulated, but it touches nothing.
    void SetMakesContacts(bool makesContacts);
    bool MakesContacts() const { return _makesContacts && IsSimulated(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _simulated = true;
    bool _makesContacts = true;
};

}  // namespace Engine
