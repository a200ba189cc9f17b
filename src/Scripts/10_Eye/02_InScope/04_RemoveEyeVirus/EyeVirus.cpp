/*
 * Runs one germ from its hidden start to its pop. The spawner sets it up with InitVirus, grows it
 * with ScaleEvent and sets it wandering with MoveStart. The wandering loop asks the spawner for a
 * free point and keeps the spawner's table of held points up to date. DieEvent stops all of this,
 * reports the catch and removes the germ after its pop has faded.
 */
#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeVirus.h"

#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeVirusSpawner.h"
#include "Scripts/10_Eye/EyeParticles.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus {

REGISTER_COMPONENT(EyeVirus);

void EyeVirus::OnCreate() {
    virusSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
    virusMr = virusSkelAnim;
    popSr = Object().Child(1).GetComponent<SpriteRenderer>();
    virusRigid = GetComponent<Rigidbody>();
    virusCol2D = GetComponent<Collider>();
    // Simulation doubles as the sign that the germ can be hit: CanBeHit reads it, and ScaleEvent
    // turns it on when the growth ends.
    virusRigid->SetSimulated(false);
    _baseScale = LocalScale();
}

void EyeVirus::InitVirus(Ref<EyeVirusSpawner> spawner, const EVirusInfo& virusInfo, const Asset<Atlas>& cureAtlas) {
    virusSpawner = spawner;
    myIndex = virusInfo.index;
    virusSkelAnim->Initialize(virusInfo.asset, "");
    virusSkelAnim->Loop("idle");
    virusMr->sortingOrder = 1;
    SetParticleIndex(virusInfo.colorKind);
    UISetter::SetSprite(popSr, cureAtlas, fmt::format(fmt::runtime(kColorName), virusInfo.colorKind));
    popSr->sortingOrder = 2;
    popSr->Object().SetActive(false);
    SetLocalScale(0);
}

void EyeVirus::SetParticleIndex(const std::string& color) {
    using namespace InScopeParticle;
    static const std::map<std::string, int, std::less<>> kDeathParticles{
        {"blue", kBlueGerm}, {"green", kGreenGerm}, {"pink", kPinkGerm}, {"purple", kPurpleGerm}, {"red", kRedGerm}};
    // A colour not in the table leaves particleIndex at -1, and DieEvent then skips the burst.
    if (const auto found = kDeathParticles.find(color); found != kDeathParticles.end()) particleIndex = found->second;
}

void EyeVirus::ScaleEvent(Action endCallback) {
    Tweens::Scale(this, _baseScale * kGrownScale, 0.2f).OnComplete(this, [this, endCallback] {
        virusRigid->SetSimulated(true);
        endCallback();
    });
}

void EyeVirus::MoveStart() { _moveRoutine = StartRoutine(CMove()); }

Routine EyeVirus::CMove() {
    while (true) {
        co_await Seconds(1);
        // The call also writes nextIndex. Going from point 2 to point 5, it sets nextIndex to 5,
        // and the next line frees 2 and takes 5 before the germ sets off.
        const Vec2 to = virusSpawner->GetRemainMovePos(nextIndex);
        virusSpawner->ChangeCanSpawnArray(myIndex, nextIndex);
        // From here the germ holds the point it heads for, and a catch on the way frees that one.
        myIndex = nextIndex;
        // The speed is fixed, not the time: a leg of 6 units takes 2 seconds.
        _moveTween = Tweens::Move(this, to, kSpeed).BySpeed();
        co_await _moveTween;
    }
}

void EyeVirus::DieEvent() {
    // The collider is switched off just below, so a second hit on the same germ ends here and is
    // not counted twice.
    if (!virusCol2D->IsEnabled()) return;
    virusRigid->SetSimulated(false);
    virusCol2D->SetEnabled(false);
    // The loop waits on the tween, so it is stopped first and cannot go on to another leg when the
    // tween is killed.
    _moveRoutine.Stop();
    _moveTween.Kill();
    PlaySound("eye_6_virus_die");
    if (particleIndex >= 0) SpawnParticle(particleIndex, Position());
    popSr->Object().SetLocalRotation(static_cast<float>(Random::Int(0, 360)));
    popSr->Object().SetActive(true);
    virusSpawner->UpdateCanSpawnArray(myIndex, this);
    Tweens::Fade(popSr, 0, 0.5f).OnComplete(this, [this] { Object().Destroy(); });
    // Only the body shrinks, not the whole object, so the pop keeps its size while it fades.
    Tweens::Scale(virusSkelAnim, 0, 0.2f);
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus
