/*
 * Plays the short life of one germ, from its leap to its end. The spawner calls InitBacteria to
 * give it a look and a colour, and the first frame starts the leap and listens for a tap. A germ
 * that lands or is tapped reports to the spawner, which frees its place, and then destroys itself.
 * When the game is won, EndBacteria fades it without a report.
 */
#include "Scripts/15_Cold/02_ColdBacteria/ColdBacteria.h"

#include "Scripts/15_Cold/02_ColdBacteria/ColdBacteriaSpawner.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_02_ColdBacteria {

REGISTER_COMPONENT(ColdBacteria);

void ColdBacteria::OnCreate() {
    // The order of the children in the prefab matters, as both are found by index.
    _bacteriaSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
    _bacteriaMr = _bacteriaSkelAnim;
    _popSr = Object().Child(1).GetComponent<SpriteRenderer>();
    _popSr->SetActive(false);
    _userInput = GetComponent<UserInput>();
}

void ColdBacteria::InitBacteria(Ref<ColdBacteriaSpawner> spawner, const EBacteriaInfo& info,
                                const Asset<Atlas>& cureAtlas) {
    _spawner = spawner;
    UISetter::SetSprite(_popSr, cureAtlas, fmt::format(_colorName, info.colorKind));
    _bacteriaSkelAnim->maskInteraction = MaskInteraction::Inside;
    ActivityBase::InitializeSkeletonAnimation(_bacteriaSkelAnim, info.asset, "", kOrder);
    _bacteriaSkelAnim->Loop(_idle);
    SetParticleIndex(info.colorKind);
}

void ColdBacteria::SetParticleIndex(std::string_view color) {
    // The order of the activity's particle list.
    static constexpr std::array<std::string_view, 5> kByParticle{"red", "green", "blue", "pink", "purple"};
    const auto found = std::ranges::find(kByParticle, color);
    // The colour travels by name because this order differs from the spawner's: "blue" is 2 here
    // but 0 there. An unknown name leaves the index at -1, and DieEvent then spawns no particle.
    if (found != kByParticle.end()) _particleIndex = static_cast<int>(found - kByParticle.begin());
}

void ColdBacteria::OnFirstFrame() {
    // Up out of the throat to the upper lip at most, so that a germ at the top of its leap leaves the eyes and the
    // nose in sight.
    constexpr float kSeconds = 2, kLowest = 1.3f, kHighest = 2.1f;
    _userInput->onPress.Add(this, &ColdBacteria::DieEvent);
    // The leap ends where it began, 2 seconds later, after rising by a random height between the
    // two limits.
    _jumpTween = Tweens::LocalJump(this, LocalPosition(), Random::Float(kLowest, kHighest), kSeconds)
                     .OnStart(this, [] { PlaySound("cold_5_virus_appear"); })
                     .OnComplete(this, [this] {
                         if (_spawner) _spawner->UpdateBacteria(this);
                         Object().Destroy();
                     });
}

void ColdBacteria::DieEvent(UserInput&) {
    if (_spawner) {
        // The gauge comes first, because UpdateBacteria reads it to decide whether another germ is
        // due.
        _spawner->AddGauge();
        _spawner->UpdateBacteria(this);
    }
    // The splash takes half a second to fade, and a second tap in that time must not count.
    _userInput->SetEnabled(false);
    PlaySound("cold_5_virus_die");
    if (_particleIndex >= 0) SpawnParticle(_particleIndex, Position());
    _popSr->Object().SetLocalRotation(static_cast<float>(Random::Int(0, 360)));
    _popSr->SetActive(true);
    // Without this the leap would run on to its OnComplete and report the same germ twice.
    _jumpTween.Kill();
    // The object goes with the splash, whose fade outlasts the 0.2 seconds in which the skeleton
    // shrinks.
    Tweens::Fade(_popSr, 0, 0.5f).OnComplete(this, [this] { Object().Destroy(); });
    Tweens::Scale(_bacteriaSkelAnim->Object(), 0, 0.2f);
}

void ColdBacteria::EndBacteria() {
    _userInput->SetEnabled(false);
    _jumpTween.Kill();
    // Does not call UpdateBacteria, since the spawner is looping over its list at this moment and
    // an erase would upset the loop.
    Tweens::Fade(_bacteriaSkelAnim, 0, 0.2f).OnComplete(this, [this] { SetActive(false); });
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_02_ColdBacteria
