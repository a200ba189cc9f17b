/*
 * Sets up a bacterium from the spawner's info and pops it on a press. Die shrinks the body, fades
 * the pop picture and reports the same info back to the spawner. The collider controller beside it
 * answers to the EarBacteriaFinder coming and going, and ignores other colliders.
 */
#include "Scripts/14_Ear/02_EarBacteria/EarBacteria.h"

#include "Scripts/14_Ear/02_EarBacteria/EarBacteriaFinder.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria {

REGISTER_COMPONENT(EarBacteria);
REGISTER_COMPONENT(EarBacteriaColliderController);

void EarBacteria::OnCreate() {
    // The object must have the skeleton as child 0 and the pop picture as child 1, in this order.
    _bacteriaSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
    _popSr = Object().Child(1).GetComponent<SpriteRenderer>();
    _popSr->SetActive(false);
    _bacteriaInput = GetComponent<UserInput>();
    _bacteriaInput->onPress.Add(this, &EarBacteria::Die);
}

void EarBacteria::InitEarBacteria(Ref<EarBacteriaSpawner> spawner, const EarBacteriaSpawner::EBacteriaInfo& info) {
    // Kept for Die, which has to tell the spawner which bacterium went.
    _myInfo = info;
    _spawner = spawner;
    _popSr->sprite = info.popSprite;
    _popSr->Object().SetLocalRotation(Random::Float(0, 360));
    _bacteriaSkelAnim->maskInteraction = MaskInteraction::Inside;
    ActivityBase::InitializeSkeletonAnimation(_bacteriaSkelAnim, info.skelAsset, "", kOrder);
    SetParticleIndex(info.color);
    _bacteriaSkelAnim->Loop(_idle);
}

void EarBacteria::SetParticleIndex(std::string_view color) {
    // The order of the activity's particle list.
    static constexpr std::array<std::string_view, 5> kByParticle{"red", "green", "blue", "pink", "purple"};
    // The place in the array is the particle's index: "blue" gives 2. An unknown colour leaves the
    // index as it was, and Die spawns nothing if that is negative.
    const auto found = std::ranges::find(kByParticle, color);
    if (found != kByParticle.end()) _particleIndex = static_cast<int>(found - kByParticle.begin());
}

void EarBacteria::Die(UserInput&) {
    // The object lives on for half a second after the press, and a second press in that time must
    // not report it twice.
    if (_bDie) return;
    _bDie = true;
    PlaySound("ear_6_virus_die");
    if (_particleIndex >= 0) SpawnParticle(_particleIndex, _popSr->Position(), this, kEffectOrder);
    Tweens::Scale(_bacteriaSkelAnim->Object(), 0, 0.2f);
    _popSr->SetActive(true);
    // The fade outlasts the 0.2 second shrink, so destroying the object at its end cuts neither
    // short.
    Tweens::Fade(_popSr, 0, 0.5f).OnComplete(this, [this] { Object().Destroy(); });
    // Told at once, without waiting for the fade, so the spawner's count does not lag behind the
    // press.
    if (_spawner) _spawner->UpdateBacteria(_myInfo);
}

void EarBacteriaColliderController::Describe(Fields<EarBacteriaColliderController>& fields) {
    REQUIRED_FIELDS(touchCollider, detectCollider);
}

void EarBacteriaColliderController::OnContactBegin(Collider& other) {
    // Contact beginning and contact ending make the same call, so each entry of the finder is
    // paired with a second call when it leaves.
    if (other.GetComponent<EarBacteriaFinder>()) SwabCollider();
}

void EarBacteriaColliderController::OnContactEnd(Collider& other) {
    if (other.GetComponent<EarBacteriaFinder>()) SwabCollider();
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria
