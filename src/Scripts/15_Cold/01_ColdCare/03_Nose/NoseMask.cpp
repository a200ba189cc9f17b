/*
 * Lets the child drag the mask from the helping hand to an outline on the patient, then passes
 * play on to the nose cleaning. A press starts a blinking guide line; a release looks for an
 * outline under the mask and either sends the mask back to the hand or calls PutOn. PutOn turns
 * touch off, waits for the activity's relax animation and then takes the mask away.
 */
#include "Scripts/15_Cold/01_ColdCare/03_Nose/NoseMask.h"

#include "Scripts/15_Cold/01_ColdCare/ColdCareActivity.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose {

REGISTER_COMPONENT(NoseMask);

void NoseMask::Describe(Fields<NoseMask>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(maskSr, guideLineSr);
}

void NoseMask::OnPress() {
    GrabObjectBase::OnPress();
    // The blink is made while firstTouch is unset, and later presses just play it again. That is
    // why a missed release pauses the tween and does not kill it.
    if (!firstTouch) {
        guideLineSr->SetActive(true);
        _guideLineSeq = UISetter::TweenSmoothBlinkLoop(guideLineSr);
    }
    FirstTouchEvent();
    _guideLineSeq.Play();
    LeaveHand();
    PauseGuide();
}

void NoseMask::OnRelease() {
    GrabObjectBase::OnRelease();
    _guideLineSeq.Rewind();
    const Ref<GameObject> outline = GetReleaseOverlapPointObject(Position());
    if (!outline) {
        _guideLineSeq.Pause();
        supportHand->ReturnTool({this, &NoseMask::PlayGuide}, kReturnHeight, true);
        return;
    }
    PutOn(outline);
}

void NoseMask::PutOn(Ref<GameObject> outline) {
    SetActiveTouch(false);
    PlaySound("cold_2_respirator");
    SpawnParticle(kMaskPuff, outline->Position());
    const Ref<GameObject> breath = SpawnParticle(kBreath, outline->Position());
    _guideLineSeq.Kill();
    if (const Ref<Collider> area = outline->GetComponent<Collider>()) area->SetEnabled(false);
    // The picture is hidden during the jump, but the object must still reach the outline, because
    // the mask reappears there once the relax animation has ended.
    Tweens::Jump(this, outline->Position(), 0.3f, 0.2f);
    maskSr->SetActive(false);
    const Ref<ColdCareActivity> activity = CurrentActivity<ColdCareActivity>();
    if (!activity) return;
    activity->WaitRelaxAnim({this, [this, breath] {
                                 maskSr->SetActive(true);
                                 if (breath) breath->Destroy();
                                 ObjectOut(kRight, {this, [] {
                                                        if (const auto activity = CurrentActivity<ColdCareActivity>())
                                                            activity->StartNoseClean();
                                                    }});
                             }});
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose
