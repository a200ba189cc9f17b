/*
 * Relays one input's presses and releases to whatever listeners the two events hold at that
 * moment. The relays are hooked up once in OnCreate and stay, while the listeners must be added
 * anew after each switching off.
 */
#include "Scripts/Common/Tutorial.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

REGISTER_COMPONENT(Tutorial);

void Tutorial::Describe(Fields<Tutorial>& fields) {
    fields.Required("mask", &Tutorial::mask)
        .Required("guideHands", &Tutorial::guideHands)
        .Required("input", &Tutorial::input);
    fields.Optional("pressEvent", &Tutorial::pressEvent).Optional("releaseEvent", &Tutorial::releaseEvent);
}

void Tutorial::OnCreate() {
    input->onPress.Add(this, [this] { pressEvent(); });
    input->onRelease.Add(this, [this] { releaseEvent(); });
}

void Tutorial::SetTutorial(bool active, ObjectRef trans) {
    if (!active) {
        pressEvent.RemoveAll();
        releaseEvent.RemoveAll();
    }
    // Without a target, the mask and the hands stay where they were last put.
    if (trans) {
        mask->SetPosition(trans->Position());
        guideHands->SetPosition(trans->Position());
    }
    SetActive(active);
}

}  // namespace Scripts::Common
