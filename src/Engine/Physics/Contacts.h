#pragma once

#include <deque>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

// Knows the running colliders, finds their overlaps at each contact step and calls the hooks. Game code has no need of
// it.
class Contacts : public System {
public:
    void Add(Collider& collider) { _colliders.push_back(collider); }
    void Add(Rigidbody& body);
    void Remove(Collider& collider);
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }

    bool AreTouching(const Collider& a, const Collider& b) const;
    // Ends the contacts of whatever is off now. From inside a contact hook, their end hooks follow that contact's.
    void EndSwitchedOff();

    void Step(Phase phase) override;

private:
    struct Party {
        bool IsOn() const { return collider && collider->IsRunning() && (!body || body->MakesContacts()); }

        Ref<Collider> collider;
        Ref<Rigidbody> body;
    };
    struct Pair {
        bool IsOn() const { return a.IsOn() && b.IsOn(); }
        bool Joins(const Collider* x, const Collider* y) const {
            return (a.collider == x && b.collider == y) || (a.collider == y && b.collider == x);
        }

        Party a, b;
    };
    using Hook = void (Component::*)(Collider&);

    std::vector<Pair> FindOverlaps();
    template <class Predicate>
    void EndWhere(Predicate isOver);
    void Tell(const Pair& pair, Hook hook);
    void TellEnded();
    static void Tell(const Party& party, const Ref<Collider>& other, Hook hook);

    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<Rigidbody>> _bodies;
    std::vector<Pair> _touching;
    std::deque<Pair> _ended;
    bool _telling = false;
};

}  // namespace Engine
