#pragma once

#include "Module/Input/Scripts/UserInput.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// Darkens all but one spot, points at it, and passes on the touches.
class Tutorial : public Component {
public:
    static void Describe(Fields<Tutorial>& fields);
    void OnCreate() override;

    // Switching it off also removes the listeners.
    void SetTutorial(bool active, ObjectRef trans = {});

    Event<> pressEvent, releaseEvent;
    Ref<GameObject> mask, guideHands;
    Ref<UserInput> input;
};

}  // namespace Scripts::Common
