/*
 * Runs one germ from its arrival to its removal. InitVirus dresses it and starts CLife, which
 * brings it out, lets it be hit for a while and takes it back to its start point. A hit cuts that
 * routine short through KillVirus and DieEvent. Both hiding and being killed report the place to
 * the spawner, which then sends a replacement, while DieEvent alone does not report.
 */
#include "Scripts/09_Teeth/05_Virus/Virus.h"

#include "Scripts/09_Teeth/05_Virus/VirusSpawner.h"
#include "Scripts/09_Teeth/TeethParticles.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_05_Virus {

REGISTER_COMPONENT(Virus);

void Virus::OnCreate() {
    virusSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
    virusMr = virusSkelAnim;
    popSr = Object().Child(1).GetComponent<SpriteRenderer>();
    virusRigid = GetComponent<Rigidbody>();
    virusRigid->SetSimulated(false);
}

// Places 0 to 5 hang, so index 5 is shown with scale (1, -1) and index 6 with (1, 1). The unset
// index -1 counts as standing.
bool Virus::Hangs() const { return myIndex >= 0 && myIndex < VirusSpawner::kUpperPlaces; }

Vec2 Virus::ShownScale() const { return Hangs() ? Vec2(1, -1) : Vec2(1, 1); }

void Virus::InitVirus(Ref<VirusSpawner> spawner, const EVirusInfo& virusInfo, const Asset<Atlas>& cureAtlas,
                      bool firstSpawn) {
    virusSpawner = spawner;
    myIndex = virusInfo.index;
    startPoint = virusInfo.startPoint;
    targetPoint = virusInfo.targetPoint;
    virusSkelAnim->Initialize(virusInfo.asset, "");
    virusSkelAnim->Loop("idle");
    virusSkelAnim->maskInteraction = MaskInteraction::Inside;
    virusMr->sortingOrder = 1;
    SetParticleIndex(virusInfo.colorKind);
    UISetter::SetSprite(popSr, cureAtlas, fmt::format(fmt::runtime(kColorName), virusInfo.colorKind));
    popSr->Object().SetActive(false);
    popSr->maskInteraction = MaskInteraction::Inside;
    // Later germs never pass through ScaleEvent, so a hanging one has to be flipped here. A
    // first-wave germ is set to zero in CLife and grows to the same scale.
    if (Hangs()) SetLocalScale(ShownScale());
    _life = StartRoutine(CLife(firstSpawn));
}

void Virus::SetParticleIndex(const std::string& color) {
    static const std::map<std::string, int, std::less<>> kDeathParticles{{"blue", kBlueGermGone},
                                                                         {"green", kGreenGermGone},
                                                                         {"pink", kPinkGermGone},
                                                                         {"purple", kPurpleGermGone},
                                                                         {"red", kRedGermGone}};
    // An unlisted colour leaves particleIndex at -1, and KillVirus then skips the burst.
    if (const auto found = kDeathParticles.find(color); found != kDeathParticles.end()) particleIndex = found->second;
}

void Virus::ScaleEvent(Action endCallback) {
    constexpr float kGrowSeconds = 0.2f;
    Tweens::Scale(this, ShownScale(), kGrowSeconds).OnComplete(std::move(endCallback));
}

Routine Virus::CLife(bool firstSpawn) {
    if (firstSpawn) {
        SetLocalScale(0);
        co_await Until([this] { return bMove; });
    } else {
        co_await Tweens::Move(this, targetPoint->Position(), Random::Pick(kRandomReturnSpeeds)).BySpeed();
    }
    // The body is simulated only between arrival and retreat, which is what CanBeHit reads.
    virusRigid->SetSimulated(true);
    co_await Seconds(kOutSeconds);
    virusRigid->SetSimulated(false);
    PlaySound("tooth_7_virus_hide_02");
    co_await Tweens::Move(this, startPoint->Position(), Random::Pick(kRandomReturnSpeeds)).BySpeed();
    virusSpawner->UpdateCanSpawnArray(myIndex, this);
    Object().Destroy();
}

void Virus::KillVirus() {
    // Without this check a second hit would free the place again and start two replacements for
    // one germ.
    if (_dead) return;
    constexpr int kDeathOrder = 4;
    if (particleIndex >= 0) SpawnParticle(particleIndex, Position(), {}, kDeathOrder);
    virusSpawner->UpdateCanSpawnArray(myIndex, this);
    DieEvent(false);
}

void Virus::DieEvent(bool bEnd) {
    if (std::exchange(_dead, true)) return;
    virusRigid->SetSimulated(false);
    // A routine left running would go on to hide the germ and report its place a second time.
    _life.Stop();
    Tweens::Kill(this);
    popSr->Object().SetLocalRotation(static_cast<float>(Random::Int(0, 360)));
    popSr->Object().SetActive(true);
    constexpr float kPopSeconds = 0.5f, kShrinkSeconds = 0.2f;
    Tweens::Fade(popSr, 0, kPopSeconds).OnComplete(this, [this] { Object().Destroy(); });
    Tweens::Scale(virusSkelAnim, 0, kShrinkSeconds);
    if (!bEnd) PlaySound("tooth_7_virus_die");
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_05_Virus
