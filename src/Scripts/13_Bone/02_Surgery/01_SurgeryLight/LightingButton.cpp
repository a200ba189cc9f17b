/*
 * Handles the lamp switch, from its slide in to its single tap and exit. It starts off screen with
 * input disabled; InScene brings it to the place the scene gave it and then enables input and the
 * guide. A tap lights both lamps, and buttonEndEvent fires after the exit slide is over.
 */
#include "Scripts/13_Bone/02_Surgery/01_SurgeryLight/LightingButton.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_01_SurgeryLight {

REGISTER_COMPONENT(LightingButton);

void LightingButton::Describe(Fields<LightingButton>& fields) {
    REQUIRED_FIELDS(lights, circleLight);
    OPTIONAL_FIELDS(buttonEndEvent, particle, appearSoundKey, selectSoundKey, guideSoundKey, disappearSoundKey,
                    lightOnSoundKey);
}

void LightingButton::OnLoaded() {
    // CPressButton uses lights 0 and 1 without a check of its own; further entries would stay
    // unlit.
    if (lights.size() < 2) throw std::runtime_error("the switch needs two lights");
}

void LightingButton::OnCreate() {
    // The scene's x has to be read before the switch is moved out, as InScene slides back to it.
    _targetPosX = Position().x;
    _outPosX = RealSize().x + 5;
    Object().SetX(_outPosX);
}

void LightingButton::OnFirstFrame() {
    _buttonInput = GetComponent<UserInput>();
    _buttonInput->onPress.Add(this, &LightingButton::PressButton);
    _buttonInput->SetEnabled(false);
    _touchGuide = UISetter::TweenTouchGuideWithScale(this, kEndless, guideSoundKey).Pause();
}

void LightingButton::InScene() {
    PlaySound(appearSoundKey);
    Tweens::MoveX(this, _targetPosX, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        _buttonInput->SetEnabled(true);
        _touchGuide.Play();
    });
}

Routine LightingButton::CPressButton() {
    PlaySound(selectSoundKey);
    // Rewinding first returns the guide to its starting state; killing it alone could leave the
    // switch at a size from mid-pulse.
    _touchGuide.Rewind().Kill();
    // Disabled before the first wait, so a second tap cannot start this routine again.
    _buttonInput->SetEnabled(false);
    ShowPressed(true);
    circleLight->SetActive(true);
    PlaySound(lightOnSoundKey);
    lights[0]->LightOn();
    lights[1]->LightOn();
    if (particle) particle.Instantiate(Position(), this);
    co_await Seconds(0.3f);
    ShowPressed(false);
    PlaySound(disappearSoundKey);
    co_await Tweens::MoveX(this, _outPosX, 0.5f).SetEase(Ease::InBack);
    buttonEndEvent();
}

void LightingButton::ShowPressed(bool pressed) {
    Object().Child(0).SetActive(!pressed);
    Object().Child(1).SetActive(pressed);
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_01_SurgeryLight
