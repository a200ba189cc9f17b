/*
 * Lets the full bag be carried to the hook. A press turns it to 0 degrees and blinks the guide
 * line; a release either hangs it on what lies under it or turns it back to 90 degrees and returns
 * it to the hand. CHang swaps the needles and then reports the care as done through EndLinger.
 */
#include "Scripts/98_Hospitalize/01_Hospitalize/LingerPack.h"

#include "Scripts/98_Hospitalize/01_Hospitalize/HospitalizeActivity.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {

REGISTER_COMPONENT(LingerPack);

void LingerPack::Describe(Fields<LingerPack>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(lingerPackSr, guideLineSr, cleanRingerNeedle, dirtyRingerNeedle);
}

void LingerPack::OnFirstFrame() {
    RefreshGrabInput(lingerPackSr);
    _guideSeq = UISetter::TweenSmoothBlinkLoop(guideLineSr).Pause();
}

void LingerPack::OnPress() {
    GrabObjectBase::OnPress();
    LeaveHand();
    TurnTo(0);
    _guideSeq.Play();
    PauseGuide();
}

void LingerPack::OnRelease() {
    constexpr float kHeightInHand = 0.73f;
    GrabObjectBase::OnRelease();
    _guideSeq.Rewind();
    // Off in both outcomes: a hung bag must not be taken again, and a missed one must not be
    // caught on its way back.
    SetActiveTouch(false);
    if (const Ref<GameObject> hook = GetReleaseOverlapPointObject(Position())) {
        KillTouchGuide();
        SetParent(hook);
        SetLocalPosition({});
        StartRoutine(CHang());
    } else {
        TurnTo(90);
        supportHand->ReturnTool({}, kHeightInHand);
    }
}

void LingerPack::TurnTo(float degrees) {
    // A quick press and release would otherwise leave two tweens turning the same child towards
    // different angles.
    _rotateTween.Kill();
    _rotateTween = Tweens::LocalRotate(Object().Child(0), degrees, 0.2f);
}

Routine LingerPack::CHang() {
    constexpr float kHungY = -0.64f;
    constexpr Vec2 kOutlet{-0.5f, -1.4f};
    lingerPackSr->sortingOrder = _releaseOrder;
    co_await Tweens::LocalMoveY(this, kHungY, 0.5f);

    dirtyRingerNeedle->SetActive(false);
    cleanRingerNeedle->SetActive(true);
    PlaySound("ward_2_ward");
    PlaySound("ward_2_ward_stick");
    SpawnParticle(kBagHung, Position() + kOutlet);
    UISetter::BounceScaleEvent(this, Vec2(0.1f, 0.02f), 0.5f);
    CurrentActivity<HospitalizeActivity>()->EndLinger();
}

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
