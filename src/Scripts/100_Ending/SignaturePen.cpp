/*
 * Slides the pen in, lets the child sign with it and judges on release whether the signature is
 * enough. A press opens the painting to touch and a release closes it. Too little drawn brings the
 * guide back; enough locks the pen and hands over to the activity's closing routine.
 */
#include "Scripts/100_Ending/SignaturePen.h"

#include "Engine/Content/Fields.h"
#include "Scripts/100_Ending/EndingActivity.h"
#include "Scripts/100_Ending/EndingMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_100_Ending {

REGISTER_COMPONENT(SignaturePen);

namespace {
constexpr auto kSignSound = "end_pencil_sign";
// The share of the field that a signature must exceed.
constexpr float kLeastSignature = 0.05f;
}  // namespace

void SignaturePen::Describe(Fields<SignaturePen>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(signaturePainting);
}

void SignaturePen::OnCreate() {
    GrabObjectBase::OnCreate();
    signaturePainting->SketchInit();
    signaturePainting->SketchStart();
    // To the right of the origin by the pen's own width plus 4. OutScene brings it back to this
    // same x.
    _initPosX = RealSize().x + 4;
    Object().SetX(_initPosX);
}

void SignaturePen::InScene() {
    // Caught on its way in, it would be pulled out of the child's hand.
    SetActiveTouch(false);
    Tweens::MoveX(this, 2.6f, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        SetActiveTouch(true);
        PlayTouchGuide();
    });
}

void SignaturePen::OnUpdate() {
    if (grabInput->IsClicked && signaturePainting->isDrawing && !IsSoundPlaying(kSignSound)) PlaySound(kSignSound);
}

void SignaturePen::OnPress() {
    GrabObjectBase::OnPress();
    signaturePainting->isTouchReady = true;
    PauseGuide();
}

void SignaturePen::OnRelease() {
    GrabObjectBase::OnRelease();
    signaturePainting->isTouchReady = false;
    StopSound(kSignSound);
    // A share of exactly 0.05 is still too little, and the pen stays in play for another try.
    if (signaturePainting->EraseProgress() <= kLeastSignature) return PlayGuide();
    // Touch goes off before the activity is told, so that another release can't start the ending
    // twice.
    SetActiveTouch(false);
    KillTouchGuide();
    EndingMasterScene::instance->GetCurrActivityInstance<EndingActivity>()->EndEnding();
}

}  // namespace Pomuru_Vetaria::Scripts::_100_Ending
