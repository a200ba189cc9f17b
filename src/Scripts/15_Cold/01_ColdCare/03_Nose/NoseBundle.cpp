#include "Scripts/15_Cold/01_ColdCare/03_Nose/NoseBundle.h"

#include "Scripts/15_Cold/01_ColdCare/ColdCareActivity.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose {

REGISTER_COMPONENT(NoseBundle);

void NoseBundle::Describe(Fields<NoseBundle>& fields) {
    REQUIRED_FIELDS(noseSnots, mouth, snotBundle, noseSnotColliders, tubeBundle, tubeColliders, cleansingGauge);
    REQUIRED_FIELDS(coldBoogers);
}

void NoseBundle::OnFirstFrame() {
    // Nostril 0 is first.
    noseSnotColliders.at(1)->SetEnabled(false);
}

Routine NoseBundle::CUpSnot(Action endCallback) {
    // Counts 0, 1, 2, 3 give nostrils 0, 1, 0, 1; count 3 is the last suck.
    const int sucked = _snotCount % 2;
    _bSuckingLast = _snotCount == kSnots - 1;
    // Off before the animation, so that this nostril can't be sucked again while its snot is still
    // going up.
    noseSnotColliders.at(sucked)->SetEnabled(false);
    _track = noseSnots.at(sucked)->Play(_up);
    PlaySound(ForPatient("cold_3_{0}_urgent"));
    mouth->Loop(_open);
    co_await _track;

    ++_snotCount;
    _bSuckingLast = false;
    mouth->Loop(_idle);
    if (_snotCount >= kSnots) {
        endCallback();
        snotBundle->SetActive(false);
        tubeBundle->SetActive(true);
        StickOutBooger();
        co_await NextFrame();
    }

    // The count has gone up, so this is the other nostril: after the first suck it is 1. Its
    // collider waits for the drip to end, so that only snot that is fully out can be sucked.
    const int dripping = _snotCount % 2;
    const Ref<SkeletonAnimation> snot = noseSnots.at(dripping);
    snot->timeScale = 1;
    PlaySound("cold_3_snot");
    _track = snot->PlayThenLoop(_down, _idle);
    co_await _track;
    noseSnotColliders.at(dripping)->SetEnabled(true);
}

void NoseBundle::StickOutBooger() {
    constexpr float kOut = 0.5f;
    for (size_t i = 0; i < coldBoogers.size(); ++i) {
        const Ref<GameObject> booger = coldBoogers[i];
        // Relative to where each one is: the first goes by (-0.5, -0.5), the others by (0.5,
        // -0.5).
        Tweens::LocalMove(booger, booger->LocalPosition() + Vec2(i == 0 ? -kOut : kOut, -kOut), 0.5f);
    }
}

void NoseBundle::NoseCleansing(Ref<Collider> cleansingCollider, Action endCallback) {
    if (_bEnd) return;
    // Tested before this frame's fill, so the rinse is finished by the first call after the one
    // that filled the gauge. Later calls return at _bEnd, and endCallback is scheduled once.
    if (cleansingGauge->GaugePercent() >= 1) {
        _bEnd = true;
        if (_currLoopParticle) _currLoopParticle->Off();
        for (const Ref<Collider>& area : tubeColliders) area->SetEnabled(false);
        PlaySound("cold_4_particle");
        for (const Ref<Collider>& area : tubeColliders) SpawnParticle(kNostrilClean, area->Position());
        DisappearBooger();
        After(2, [this, endCallback] {
            if (const Ref<ColdCareActivity> activity = CurrentActivity<ColdCareActivity>()) activity->EndNoseClean();
            endCallback();
        });
        return;
    }

    PlaySoundUnlessPlaying(ForPatient("cold_4_{0}_urgent"));
    if (!mouth->IsPlaying(_open)) mouth->Loop(_open);
    cleansingGauge->FillTimeGauge(Time::Delta());
    // A running stream is left alone, so the lines below run only when one starts. A change of
    // nostril or of stream kind therefore waits for StopCleansing.
    if (_currLoopParticle) return;
    // Whatever isn't the first tube collider counts as the second.
    const Ref<Collider> area = cleansingCollider == tubeColliders.at(0) ? tubeColliders[0] : tubeColliders.at(1);
    // The nostril's children 0 and 1 must be the two kinds of stream, in that order.
    _currLoopParticle = area->Object().Child(_particleIndex).GetComponent<LoopParticleOnOff>();
    _currLoopParticle->On();
    // A stream that starts at 5.2 s is switched off again at once, and the next call starts child
    // 1 in its place. One that was already running at 5 s stays the first kind until it is
    // stopped.
    if (cleansingGauge->gaugeCount >= kSecondStreamAfter && _particleIndex == 0) {
        _currLoopParticle->Off();
        _currLoopParticle = nullptr;
        _particleIndex = 1;
    }
}

void NoseBundle::StopCleansing() {
    mouth->Loop(_idle);
    OnOffShakeBooger(false);
    if (_currLoopParticle) _currLoopParticle->Off();
    _currLoopParticle = nullptr;
}

void NoseBundle::OnOffShakeBooger(bool on) {
    if (!on) {
        // Rewound before it is killed, so that the boogers go back to where they were before the
        // shake.
        _boogerShakeSeq.Rewind();
        _boogerShakeSeq.Kill();
        return;
    }
    constexpr float kStrength = 0.2f, kSeconds = 0.5f;
    _boogerShakeSeq.Kill();
    _boogerShakeSeq = Sequence(this).SetLoops(kEndless).SetEase(Ease::Linear);
    for (size_t i = 0; i < coldBoogers.size(); ++i) {
        const Tween shake = Tweens::Shake(coldBoogers[i], {i == 0 ? kStrength : -kStrength, 0}, kSeconds, 10, 90);
        // The first shake is appended and the others joined to it, so that all shake at once, the
        // first in the opposite direction to the rest.
        i == 0 ? _boogerShakeSeq.Append(shake) : _boogerShakeSeq.Join(shake);
    }
}

void NoseBundle::DisappearBooger() {
    for (const Ref<GameObject>& booger : coldBoogers) Tweens::Fade(booger->GetComponent<SpriteRenderer>(), 0, 0.5f);
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose
