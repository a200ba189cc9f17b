/*
 * Frames the germ game with an opening and an ending. COpening zooms in, has the patient open its
 * mouth, and starts the spawner when that animation is over. The spawner runs the game by itself
 * and starts CEndCold here when the gauge is full. The ending plays the opening backwards, lets
 * the patient laugh and returns to the cure scene.
 */
#include "Scripts/15_Cold/02_ColdBacteria/ColdBacteriaActivity.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_02_ColdBacteria {

REGISTER_COMPONENT(ColdBacteriaActivity);

void ColdBacteriaActivity::Describe(Fields<ColdBacteriaActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(cureAtlas, zoomObject, coldAnimalSkelAnim, animalSkelDataAssets, mouthBundle, uvulaSkelAnim);
    REQUIRED_FIELDS(bacterialSpawner);
    SCENE_METHODS(BounceUvula, EndCold);
}

void ColdBacteriaActivity::OnCreate() {
    ActivityBase::OnCreate();
    _back = zoomObject->GetComponent<SpriteRenderer>();
    UISetter::SetSprite(_back, cureAtlas, zoomObject->name);
}

// Behind the white, so that the patient never shows undressed, and so that the room's page, named here too, arrives
// with the patient's before the throat shows.
void ColdBacteriaActivity::Dress() {
    constexpr int kPatientOrder = -1;
    // Tells COpening that the patient is ready, so that it doesn't set up the skeleton a second
    // time.
    _dressed = true;
    // Fetches the renderer afresh, so that this line doesn't rely on OnCreate having filled _back.
    UISetter::SetSprite(zoomObject->GetComponent<SpriteRenderer>(), cureAtlas, zoomObject->name);
    ActivityBase::InitializeSkeletonAnimation(coldAnimalSkelAnim, animalSkelDataAssets.at(BreedIndex()),
                                              GameData::Instance().SkinName(), kPatientOrder);
    coldAnimalSkelAnim->Loop(_idle01);
}

Routine ColdBacteriaActivity::COpening() {
    if (!_dressed) Dress();
    PlaySound(ForPatient("cold_5_{0}_breathe"));
    co_await Seconds(2);
    co_await Tweens::Scale(zoomObject, 1.3f, 0.5f);

    PlaySound(ForPatient("cold_5_{0}_open_mouth"));
    _track = coldAnimalSkelAnim->Play(_up);
    // The animation itself says when the lips part. The mouth is shown at that event and not after
    // a fixed time, so the up animation must carry an event named "mouth", as must the down
    // animation in CEndCold.
    co_await coldAnimalSkelAnim->WaitForEvent("mouth");
    mouthBundle->SetActive(true);
    Tweens::Scale(mouthBundle, kOpenMouth, 0.3f).SetEase(Ease::Linear);
    co_await _track;
    coldAnimalSkelAnim->AddAnimation(0, _idle02, true);
    // Waits until the whole opening animation has ended, so no germ leaps from a mouth still
    // opening.
    bacterialSpawner->InitBacteria();
}

void ColdBacteriaActivity::BounceUvula() {
    PlaySound("cold_5_dog_uvula");
    // Falls back to the idle loop by itself, so nothing has to reset the uvula after a tap.
    uvulaSkelAnim->PlayThenLoop("bounce", "idle");
}

Routine ColdBacteriaActivity::CEndCold() {
    PlaySound("cold_5_particle");
    SpawnParticle(kAllGone, {0, -2});
    co_await Seconds(2);
    co_await Tweens::Scale(zoomObject, 1, 0.5f);

    _track = coldAnimalSkelAnim->Play(_down);
    // Shrinks while the routine waits for the event; the event, not the end of this tween, hides
    // the mouth.
    Tweens::Scale(mouthBundle, kClosingMouth, 0.3f);
    co_await coldAnimalSkelAnim->WaitForEvent("mouth");
    mouthBundle->SetActive(false);
    co_await _track;
    PlaySound(ForPatient("cold_5_{0}_joy"));
    coldAnimalSkelAnim->Loop(_laugh);
    co_await Seconds(3);
    UISetter::OnMoveToScene(GameData::Cure);
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_02_ColdBacteria
