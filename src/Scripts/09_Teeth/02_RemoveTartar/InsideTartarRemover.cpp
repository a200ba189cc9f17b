/*
 * Drills the tartar off the inside of the teeth in two areas, with one counter that serves both.
 * Contact steps go to the touched TartarBundle, which calls CountPiece for each piece that comes
 * off. When the count reaches the area's target, a routine either slides the second area in or
 * ends the stage. While the row slides, _bWaitNext keeps contact from drilling and a release from
 * bringing the guide back.
 */
#include "Scripts/09_Teeth/02_RemoveTartar/InsideTartarRemover.h"

#include "Scripts/09_Teeth/02_RemoveTartar/TartarBundle.h"
#include "Scripts/09_Teeth/02_RemoveTartar/TartarRemover.h"
#include "Scripts/09_Teeth/TeethActivity.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_02_RemoveTartar {

REGISTER_COMPONENT(InsideTartarRemover);

void InsideTartarRemover::Describe(Fields<InsideTartarRemover>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(removerSkelAnim, insideTeeth, nextInsideTartars);
}

void InsideTartarRemover::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(removerSkelAnim);
    // The hand switches it on as it arrives.
    SetActiveTouch(false);
}

void InsideTartarRemover::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(TartarRemover::kUpAngle,
                    {this,
                     [this] {
                         // The second area cannot be drilled early: its colliders go off here and
                         // come on again in CNextInsideTartar, after the slide.
                         for (const Ref<Collider>& piece : nextInsideTartars) piece->SetEnabled(false);
                         LeaveHand();
                     }},
                    {this, [this] {
                         RefreshGrabInput(removerSkelAnim);
                         SetActiveTouch(true);
                     }});
    PauseGuide();
    removerSkelAnim->Loop("on");
}

void InsideTartarRemover::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("tooth_3_scratch");
    if (_bWaitNext) return;
    PlayGuide();
    removerSkelAnim->Loop("idle");
}

void InsideTartarRemover::OnContactStay(Collider& other) {
    if (!grabInput->IsClicked || _bWaitNext || endObject) return;
    const Ref<TartarBundle> tartar = TouchedThing<TartarBundle>(other);
    if (!tartar) return;
    PlaySoundUnlessPlaying("tooth_3_scratch");
    tartar->StackRemoveTartar({this, &InsideTartarRemover::CountPiece}, false);
}

void InsideTartarRemover::CountPiece() {
    // The test is for equality, so a routine starts once per area: at the 15th piece of the first,
    // and at the 10th of the second.
    if (++_removeCount != _completeCount) return;
    StartRoutine(_bEndEvent ? CEndInsideTartar() : CNextInsideTartar());
}

void InsideTartarRemover::WaitToNextTeethArea() {
    // Set before EndPress, so that a release which follows from it stops the sound but leaves the
    // guide paused.
    _bWaitNext = true;
    removerSkelAnim->Loop("idle");
    EndPress();
    SetActiveTouch(false);
}

Routine InsideTartarRemover::CNextInsideTartar() {
    _bEndEvent = true;
    // Count and target change together. If the count stayed at 15, the next piece would make it
    // 16, it would never equal 10 and the stage could not end.
    _removeCount = 0;
    _completeCount = kSecondArea;
    WaitToNextTeethArea();
    co_await Tweens::LocalMoveX(insideTeeth, kSecondAreaX, 1).SetEase(Ease::Linear);
    // Colliders, drilling and touch come back only now that the row stands still.
    for (const Ref<Collider>& piece : nextInsideTartars) piece->SetEnabled(true);
    _bWaitNext = false;
    SetActiveTouch(true);
    PlayGuide();
}

Routine InsideTartarRemover::CEndInsideTartar() {
    StopSound("tooth_3_scratch");
    co_await ObjectOut(kRight);
    CurrentActivity<TeethActivity>()->EndMouthInside();
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_02_RemoveTartar
