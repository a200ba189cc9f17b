/*
 * Demonstrates the input module: two targets change colour and log their events, and the pointer's
 * position is logged on each update while there is input. Listeners are attached on enabling and
 * removed on disabling, and the boundary box is handed to the shared InputManager.
 */
#include "Module/Input/Scripts/SampleScene.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace Brelo::Module::Input {

REGISTER_COMPONENT_AS(SampleScene, "InputSampleScene");

void SampleScene::Describe(Fields<SampleScene>& fields) {
    fields.Required("rectInput", &SampleScene::rectInput)
        .Required("polygonInput", &SampleScene::polygonInput)
        .Required("movableInput", &SampleScene::movableInput);
}

void SampleScene::OnEnable() {
    // The boundary belongs to the manager, so it confines other draggable targets too, not just
    // these two.
    InputManager::Instance().MovableBoundary = movableInput;
    for (const Ref<UserInput>& input : {rectInput, polygonInput}) {
        input->onPress.Add(this, [](UserInput& target) {
            target.GetComponent<SpriteRenderer>()->color = {0, 1, 0, 1};
            // True here for a mouse press and false for a finger, as Press sets IsEnter for the
            // mouse alone.
            Log::Debug("Press. IsEnter : {0}", target.IsEnter);
        });
        input->onRelease.Add(this, [](UserInput& target) {
            target.GetComponent<SpriteRenderer>()->color = {0, 0, 1, 1};
            Log::Debug("Release. IsEnter : {0}", target.IsEnter);
        });
        input->onDrag.Add(this, [](UserInput& target) { Log::Debug("Drag. : {}", target.Name()); });
    }
}

void SampleScene::OnDisable() {
    for (const Ref<UserInput>& input : {rectInput, polygonInput}) {
        // The inputs may already be destroyed. This clears listeners added by others as well.
        if (input) input->RemoveAllListeners();
    }
}

void SampleScene::OnUpdate() {
    InputManager& manager = InputManager::Instance();
    // With neither mouse nor touch, asking for the position would log a warning and return the
    // origin.
    if (manager.GetState() == InputManager::State::None) return;
    const Vec2 deep = manager.GetInputWorldPosition(), flat = manager.GetInputWorldPosition2d();
    Log::Debug("[input position]  3d: {0},  2d : {1}", fmt::format("({:.2f}, {:.2f}, 0.00)", deep.x, deep.y),
               fmt::format("({:.2f}, {:.2f})", flat.x, flat.y));
}

}  // namespace Brelo::Module::Input
