#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Input {

// A base for components that must hear when a finger, or the pressed mouse, slides off their object's collider.
class PointerArea : public Component {
public:
    void OnUpdate() override;
    virtual void OnPointerExit() = 0;

private:
    bool _inside = false;
};

}  // namespace Brelo::Module::Input
