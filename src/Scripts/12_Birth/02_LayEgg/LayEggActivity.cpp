/*
 * Plays the delivery as a chain of routines. COpening dresses the parrot and sends the mask in;
 * each later routine is started by its hand-over method, moves the view or the animation on, and
 * opens the next stage. The last one takes the mask away, shows the happy parrot and leaves for
 * the ward. The pain and idle methods share the parrot's timeScale, so the order of their calls
 * matters.
 */
#include "Scripts/12_Birth/02_LayEgg/LayEggActivity.h"

#include "Scripts/12_Birth/BirthMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

REGISTER_COMPONENT(LayEggActivity);

void LayEggActivity::Describe(Fields<LayEggActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(layAnimalSkelAnim, monitorSkelAnim, animalStomachFront, maskPoint, zoomObject, layEggMask);
    REQUIRED_FIELDS(sonicChecker, eggReleaseController);
    SCENE_METHODS(SetAnimalMaskAnimFlow, ReadyToEggRelease, EndEggRelease);
}

void LayEggActivity::Dress() {
    GameData::Instance().InitializeSurgeryAnimalSkeletonAnimation(layAnimalSkelAnim);
    UISetter::SetSprite(animalStomachFront, BirthMasterScene::instance->surgeryAtlas,
                        ForPatient("surgery_parrot_front_{1}"));
}

Routine LayEggActivity::COpening() {
    maskPoint->SetLocalPosition({maskPoint->LocalPosition().x, _maskLocalPoint});
    Dress();
    SetParrotIdleAnim(1);
    co_await Seconds(1);
    PlaySound("narr_vet_60_birth");
    layEggMask->InScene();
}

void LayEggActivity::SetParrotPainAnim(bool playPain) {
    if (!playPain) return;
    layAnimalSkelAnim->timeScale = 0.5f;
    layAnimalSkelAnim->PlayThenLoop(_pain01, _pain02);
}

void LayEggActivity::SetParrotIdleAnim(int index) {
    // Idles 1 and 2 leave the speed as it is. After the first push the parrot therefore stays at
    // half speed, even between pushes, until idle 3.
    if (index > 2) layAnimalSkelAnim->timeScale = 1;
    layAnimalSkelAnim->Loop(fmt::format(fmt::runtime(_idle), index));
}

Routine LayEggActivity::CSetAnimalMaskAnimFlow() {
    monitorSkelAnim->timeScale = 0.5f;
    PlaySound("birth_2_parrot_relax");
    _track = layAnimalSkelAnim->PlayThenLoop(_close, fmt::format(fmt::runtime(_idle), 2));
    // The view moves to the side only when this track is done.
    co_await _track;
    co_await Tweens::MoveX(zoomObject, 2.12f, 0.5f);
    PlaySound("narr_vet_36");
    sonicChecker->InScene();
}

Routine LayEggActivity::CReadyToEggRelease() {
    co_await Tweens::MoveY(zoomObject, 0.42f, 1);
    PlaySound("narr_vet_37");
    eggReleaseController->PlayHandGuide(true);
}

Routine LayEggActivity::CEndEggRelease() {
    co_await Seconds(0.5f);
    layEggMask->ShrinkLineThickness(1, 0.5f);
    // Not awaited, so the move runs together with the scaling below, which takes the same half
    // second.
    Tweens::Move(zoomObject, {0, -1.39f}, 0.5f);
    co_await Tweens::Scale(zoomObject, 1.4f, 0.5f);
    const SoundEnd narration = PlaySoundAndWait("narr_vet_29_birth");
    layEggMask->ResetParent();
    co_await layEggMask->OutScene();
    // The mask leaves while the voice speaks; this holds the finale back until both are done.
    co_await narration;
    co_await Seconds(0.5f);
    PlaySound("birth_4_full_particle");
    SpawnParticle(kDelivered, {});
    PlaySound("birth_4_parrot_joy");
    layAnimalSkelAnim->Loop(_smile);
    co_await Seconds(2);
    UISetter::OnMoveToScene(GameData::Hospitalize);
}

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
