/*
 * Lets the player clip claws by touching them with the held clipper, and counts down to the last
 * one. That cut sends the clipper away and raises endClipper, to which OnCreate has tied the paws'
 * EndFrontFoot.
 */
#include "Scripts/18_Hoteling/02_Bath/05_FootCare/FootClipper.h"

#include "Scripts/18_Hoteling/02_Bath/05_FootCare/ClawPiece.h"
#include "Scripts/18_Hoteling/02_Bath/05_FootCare/FootCare.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare {

REGISTER_COMPONENT(FootClipper);

void FootClipper::Describe(Fields<FootClipper>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(footCare);
}

void FootClipper::OnCreate() {
    GrabObjectBase::OnCreate();
    _clipperSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
    // The skeleton animation doubles as the renderer that the grab calls take.
    _clipperMr = _clipperSkelAnim;
    // The paws' close-up listens for the last cut.
    endClipper.Add(this, [this] { footCare->GetComponent<FootCare>()->EndFrontFoot(); });
}

void FootClipper::OnFirstFrame() {
    RefreshGrabInput(_clipperMr);
    _remainCutCount = FootCare::ClawCount(PatientKind());
}

void FootClipper::OnPress() {
    constexpr float kHeldTurn = 30;
    GrabObjectBase::OnPress();
    TakeFromHand(kHeldTurn, _clipperMr);
    PauseGuide();
}

void FootClipper::OnRelease() {
    GrabObjectBase::OnRelease();
    if (!endObject) PlayGuide();
}

void FootClipper::OnContactBegin(Collider& other) {
    constexpr float kOutSeconds = 1;
    if (!grabInput->IsClicked || endObject) return;
    const Ref<ClawPiece> claw = other.GetComponent<ClawPiece>();
    // A claw already cut is passed over, so touching it again can't lower the count twice.
    if (!claw || claw->IsCut()) return;
    claw->CutClaw();
    PlaySound("hotel_5_clipper");
    _clipperSkelAnim->Play(_on);
    // Starting from 8, seven cuts return here and the eighth goes on.
    if (--_remainCutCount > 0) return;
    ObjectOut(kRight, {}, kOutSeconds);
    // Raised at once, without waiting for the one-second exit, so the front paws begin to sink
    // while the clipper is still leaving.
    endClipper();
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare
