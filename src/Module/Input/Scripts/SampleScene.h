#pragma once

#include "Module/Input/Scripts/InputManager.h"

namespace Brelo::Module::Input {

// Two shapes to drag about inside a box.
class SampleScene : public Component {
public:
    static void Describe(Fields<SampleScene>& fields);
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<UserInput> rectInput, polygonInput;
    Ref<BoxCollider> movableInput;
};

}  // namespace Brelo::Module::Input
