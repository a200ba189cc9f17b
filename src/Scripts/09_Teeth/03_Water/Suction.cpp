/*
 * Draws the water out of the mouth while the tube touches it, then starts the swab stage.
 * OnContactStay switches the effects on and passes each step to MouthWater; a release or the end
 * of the contact switches them off. When the water reports that it is drained, the tube leaves
 * first and the activity goes on after that.
 */
#include "Scripts/09_Teeth/03_Water/Suction.h"

#include "Scripts/09_Teeth/03_Water/MouthWater.h"
#include "Scripts/09_Teeth/TeethActivity.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water {

REGISTER_COMPONENT(Suction);

void Suction::Describe(Fields<Suction>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(suctionSkelAnim, bezierLine, waterParticle);
}

void Suction::OnCreate() {
    GrabObjectBase::OnCreate();
    bezierLine->Init();
    RefreshGrabInput(suctionSkelAnim);
}

void Suction::OnUpdate() {
    // The line is set on each update, held or not, so the hose also follows the tube when it moves
    // without a finger on it.
    bezierLine->SetLine(DrawBezier::kResolution);
    // Only while a finger is on it: let go, it keeps its last aim.
    if (grabInput->IsClicked) TurnToJaw(Position(), removePos, _aimTween, suctionSkelAnim, kUpAngle, kDownAngle);
}

void Suction::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand(kUpAngle, suctionSkelAnim);
    PauseGuide();
}

void Suction::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("tooth_5_suction");
    waterParticle->Off();
    PlayGuide();
    suctionSkelAnim->Loop("idle");
}

void Suction::OnContactStay(Collider& other) {
    const Ref<MouthWater> water = TouchedThing<MouthWater>(other);
    if (!water) return;
    // The "on" animation doubles as the sign that the effects are running, so they start once and
    // not at each contact step. Code that stops them has to leave this animation too, or they
    // would not start again.
    if (!suctionSkelAnim->IsPlaying("on")) {
        PlaySound("tooth_5_suction");
        waterParticle->On();
        suctionSkelAnim->Loop("on");
    }
    water->SuctionWater({this, &Suction::Drained});
}

void Suction::OnContactEnd(Collider& other) {
    // The water may no longer be live when the contact ends, and the effects have to stop then as
    // well.
    if (!TouchedThing<MouthWater>(other, /*mustBeLive=*/false)) return;
    StopSound("tooth_5_suction");
    waterParticle->Off();
    suctionSkelAnim->Loop("idle");
}

void Suction::Drained() {
    suctionSkelAnim->Loop("idle");
    ObjectOut(kRight, {this, [] { CurrentActivity<TeethActivity>()->StartSwabInfection(); }});
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water
