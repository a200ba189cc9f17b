/*
 * Rinses a nostril for as long as the child holds the tube in it. Contacts record which nose and
 * which collider the tube is in, and OnUpdate passes them to the nose on each update while the
 * tube is held. When the nose reports that it is done, the hose is hidden and the tube leaves.
 * Sounds follow the same state: the water gun in open air, the snot sound inside a nostril.
 */
#include "Scripts/15_Cold/01_ColdCare/03_Nose/NoseTube.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose {

REGISTER_COMPONENT(NoseTube);

using enum NoseTube::ENoseTubePos;

void NoseTube::Describe(Fields<NoseTube>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(tubeSr, tubeLine, sprayParticle, cleansingGauge, popUpGaugeParent);
}

void NoseTube::OnEnable() {
    // The gauge joins its new parent when it has finished coming in, not before.
    cleansingGauge->WorldGaugeIn(kGaugeX, {this, [this] { cleansingGauge->SetParent(popUpGaugeParent); }});
}

void NoseTube::OnFirstFrame() {
    RefreshGrabInput(tubeSr);
    tubeLine->Init();
    _tubeLineRenderer = tubeLine->GetComponent<LineRenderer>();
}

Ref<NoseBundle> NoseTube::NoseOf(const Collider& area) {
    const Ref<Rigidbody> body = area.Body();
    // A collider without a body, or whose body has no nose, gives null, and both contact methods
    // then ignore it.
    return body ? body->GetComponent<NoseBundle>() : nullptr;
}

void NoseTube::Lean(ENoseTubePos side) {
    _suctionPos = side;
    _rotateTween.Kill();
    _rotateTween = Tweens::LocalRotate(tubeSr->Object(), side == Right ? kTilt : -kTilt, 0.2f);
}

void NoseTube::OnUpdate() {
    if (!grabInput->IsClicked) return;
    if (_inArea && _nose) {
        // Runs on each update spent in the nostril, so a plain PlaySound would start the sound
        // over and over.
        PlaySoundUnlessPlaying("cold_4_snot_out");
        _nose->NoseCleansing(_currNoseCollider, {this, [this] {
                                                     // The hose would stretch back to a close-up that has gone.
                                                     tubeLine->SetActive(false);
                                                     ObjectOut(kRight);
                                                 }});
    }
    const ENoseTubePos side = Position().x > 0 ? Right : Left;
    if (side != _suctionPos) Lean(side);
}

void NoseTube::OnContactBegin(Collider& other) {
    const Ref<NoseBundle> nose = NoseOf(other);
    if (!nose) return;
    _inArea = true;
    _currNoseCollider = &other;
    _nose = nose;
    StopSound("cold_4_water_gun");
    nose->OnOffShakeBooger(true);
}

void NoseTube::OnContactEnd(Collider& other) {
    const Ref<NoseBundle> nose = NoseOf(other);
    if (!nose) return;
    // Puts the tube back at the tool order and the hose one below it, so that the tube is drawn
    // over its own hose.
    tubeSr->sortingOrder = _defaultOrder;
    _tubeLineRenderer->sortingOrder = _defaultOrder - 1;
    _inArea = false;
    // A contact also ends when the tube is let go, after its release: the water has stopped then.
    if (grabInput->IsClicked) PlaySound("cold_4_water_gun");
    StopSound("cold_4_snot_out");
    // Ends what OnUpdate has been feeding; the next contact has to set the nose and collider again
    // before rinsing goes on.
    nose->StopCleansing();
}

void NoseTube::OnPress() {
    GrabObjectBase::OnPress();
    // Taken before TakeFromHand and just while firstTouch is unset, so later presses, which may
    // start elsewhere, don't change the place.
    if (!firstTouch) returnPos = Position();
    TakeFromHand(kTilt, tubeSr);
    PlaySound("cold_4_water_gun");
    sprayParticle->On();
    PauseGuide();
}

void NoseTube::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("cold_4_water_gun");
    sprayParticle->Off();
    // A lean still running would turn the tube against the rotation that follows.
    _rotateTween.Kill();
    Tweens::LocalRotate(tubeSr->Object(), kTilt, 0.2f);
    ReturnToPosition({this, &NoseTube::PlayGuide}, true);
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose
