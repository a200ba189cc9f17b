/*
 * Plays the microscope's exit as one routine, from the clean picture to the tear pads being called
 * for.
 */
#include "Scripts/10_Eye/02_InScope/05_EyeDrop/OutMicroscope.h"

#include "Scripts/10_Eye/03_EyeClean/EyeCleanActivity.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_05_EyeDrop {

REGISTER_COMPONENT(OutMicroscope);

void OutMicroscope::Describe(Fields<OutMicroscope>& fields) { REQUIRED_FIELDS(eyePicture, onOffSkelAnim); }

Routine OutMicroscope::COut() {
    eyePicture->sprite = Atlas::Load("Design/game03_eye")->Get(ForPatient("eye_d_pic_clean_{0}_{1}"));
    co_await Seconds(1);
    // The picture is a sprite of its own, so it is hidden before the display plays its switching
    // off.
    eyePicture->SetEnabled(false);
    PlaySound("eye_8_display_off");
    track = onOffSkelAnim->Play("off");
    co_await track;
    PlaySound("eye_8_microscope_disappear");
    // Its own width and 5 more to the left: a width of 10 ends at -15.
    co_await Tweens::MoveX(this, -(RealSize().x + 5), 1).SetEase(Ease::InBack);
    if (const auto activity = CurrentActivity<_03_EyeClean::EyeCleanActivity>()) activity->ReadyToTearPad();
    SetActive(false);
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_05_EyeDrop
