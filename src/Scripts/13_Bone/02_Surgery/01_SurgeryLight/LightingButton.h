#pragma once

#include "Scripts/13_Bone/02_Surgery/01_SurgeryLight/SurgeryLighting.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_01_SurgeryLight {

// The lamps' switch, which takes one tap. Its children are its picture at rest and its picture pressed.
class LightingButton : public Component {
public:
    static void Describe(Fields<LightingButton>& fields);
    void OnLoaded() override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void InScene();
    void PressButton(UserInput&) { StartRoutine(CPressButton()); }

    // The switch has left the screen.
    Event<> buttonEndEvent;
    std::vector<Ref<SurgeryLighting>> lights;
    Ref<GameObject> circleLight;
    std::string appearSoundKey, selectSoundKey, guideSoundKey, disappearSoundKey, lightOnSoundKey;
    Prefab particle;

private:
    Routine CPressButton();
    void ShowPressed(bool pressed);

    Ref<UserInput> _buttonInput;
    float _targetPosX = 0, _outPosX = 0;
    Tween _touchGuide;
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_01_SurgeryLight
