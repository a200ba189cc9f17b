/*
 * Lets the child drag a nozzle to the swallowed things and sucks them up one by one. While held,
 * the nozzle tilts with its sideways motion. Touching a SuctionStuff raises _bWaitSuctionEvent,
 * ends the press and starts CSuction, which plays the whole swallow and then either frees the hose
 * or calls SuctionOut. SuctionOut takes the hose away and tells the activity to bring the water
 * hose.
 */
#include "Scripts/11_Stomach/04_StomachCure/StomachSuctionHose.h"

#include "Scripts/11_Stomach/04_StomachCure/StomachCureActivity.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure {

REGISTER_COMPONENT(StomachSuctionHose);

void TiltNozzle(GameObject& head, Vec2& prevPos, float degreesPerUnit, float upperLimit) {
    constexpr float kLowerLimit = 30;
    // Brings the angle into the range from 0 to 360 before the limits are applied: -10 becomes
    // 350.
    const float angle = std::fmod(std::fmod(head.LocalRotation(), 360.0f) + 360.0f, 360.0f);
    const float turn = (head.Position().x - prevPos.x) * degreesPerUnit;
    // A motion of 0.2 to the left at 20 degrees per unit turns by -4: from 90 to 86, but from 32
    // only to 30.
    head.SetLocalRotation(angle + turn < kLowerLimit ? kLowerLimit : angle + turn);
    if (head.LocalRotation() > upperLimit) head.SetLocalRotation(upperLimit);
    // The caller keeps this between frames, so each call measures only the motion since the last
    // one.
    prevPos = head.Position();
}

void StomachSuctionHose::Describe(Fields<StomachSuctionHose>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(suctionBundle, suctionHead, hoseLine, hoseCurveLine, suctionEffectPref, movableBoundary);
}

void StomachSuctionHose::OnFirstFrame() {
    InputManager::Instance().MovableBoundary = movableBoundary;
    // Noted before SuctionIn moves the bundle; SuctionOut sends it back here.
    _bundleInitPos = suctionBundle->Position();
    _head = &suctionHead->Object();
    _suctionMr = suctionHead;
    RefreshGrabInput(_suctionMr);
    hoseLine->Init();
    SuctionIn();
}

void StomachSuctionHose::SuctionIn() {
    ResetGuide();
    SetActiveTouch(false);
    PlaySound("stomach_3_vacuum_apppear");
    Tweens::LocalMove(suctionBundle, {}, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        PlayGuide();
        SetActiveTouch(true);
        // Taken once the slide is over and before the child has moved the hose, as the place
        // SuctionOut returns to.
        returnPos = Position();
    });
}

float StomachSuctionHose::TiltRate() const {
    constexpr float kFarRight = 3.7f;
    // To the right of 3.7 the nozzle turns twice as fast, 40 degrees per unit instead of 20.
    return _head->Position().x > kFarRight ? 2 * _mulAngle : _mulAngle;
}

void StomachSuctionHose::OnUpdate() {
    constexpr float kUpperLimit = 100;
    if (grabInput->IsClicked) TiltNozzle(*_head, _prevPos, TiltRate(), kUpperLimit);
}

void StomachSuctionHose::OnPress() {
    GrabObjectBase::OnPress();
    PauseGuide();
    // Starts the measure afresh; otherwise the way the hose went by itself since the last hold
    // would turn the nozzle at once.
    _prevPos = _head->Position();
}

// It stays where it is let go.
void StomachSuctionHose::OnRelease() {
    GrabObjectBase::OnRelease();
    if (!_bWaitSuctionEvent) PlayGuide();
}

void StomachSuctionHose::OnContactBegin(Collider& other) {
    const Ref<SuctionStuff> stuff = other.Object().GetComponent<SuctionStuff>();
    // Only a held hose sucks, and only one thing at a time.
    if (!stuff || _bWaitSuctionEvent || !grabInput->IsClicked) return;
    SetActiveTouch(false);
    // Raised before EndPress, because OnRelease reads it and would bring the guide back during the
    // swallow.
    _bWaitSuctionEvent = true;
    EndPress();
    stuff->Suction();
    StartRoutine(CSuction(stuff, stuff->particleColor));
}

Routine StomachSuctionHose::CSuction(Ref<SuctionStuff> stuff, EParticleColor color) {
    // Not awaited, so the nozzle turns while the hose moves; both take half a second.
    Tweens::LocalRotate(_head, stuff->suctionAngle, 0.5f);
    co_await Tweens::Move(this, stuff->suctionPoint->Position(), 0.5f);

    PlaySound("stomach_3_vacuum");
    suctionHead->Loop("on");
    if (const Ref<StomachCureActivity> activity = CurrentActivity<StomachCureActivity>()) activity->ShakeBack();
    SpawnColorParticle(color);
    co_await Tweens::Shake(stuff, {0.3f, 0.3f}, 0.5f, 10, 90);

    _spawnParticleCor.Stop();
    // The thing shrinks to nothing during its flight to the hose, as both tweens last equally
    // long.
    Tweens::Scale(stuff, 0, 0.5f);
    co_await Tweens::Move(stuff, Position(), 0.5f);

    StartRoutine(CSuctionEffect());
    co_await Seconds(1);

    suctionHead->Loop("idle");
    // No release came to give back the size it had while held.
    Tweens::Scale(this, defaultScale, 0.2f);
    // The count starts at 7, so the seventh swallow brings it to 0. On that path
    // _bWaitSuctionEvent stays up, and the leaving hose takes no further contact.
    if (--_remainSuctionCnt <= 0) {
        SuctionOut();
        co_return;
    }
    // Only the collider and the touch target: with the whole touch the hose would suck with no finger on it.
    bodyCollider2D->SetEnabled(true);
    grabInput->SetEnabled(true);
    _bWaitSuctionEvent = false;
    PlayGuide();
}

void StomachSuctionHose::SpawnColorParticle(EParticleColor color) {
    _spawnParticleCor.Stop();
    if (color == EParticleColor::None) return;
    // The colour's value is used directly as the index in the activity's particle list, so the two
    // orders must agree.
    _spawnParticleCor = StartRoutine(CColorParticle(static_cast<int>(color)));
}

Routine StomachSuctionHose::CColorParticle(int index) {
    const Vec2 at = reactCollider2D ? reactCollider2D->Position() : _head->Position();
    const Ref<GameObject> particle = &SpawnParticle(index, at);
    while (particle) co_await NextFrame();
}

// A lump that rises from the nozzle up the hose, and is gone at its top.
Routine StomachSuctionHose::CSuctionEffect() {
    constexpr float kRisePerSecond = 3.5f;
    float t = 1;
    GameObject& lump = suctionEffectPref.Instantiate(hoseCurveLine->PointAt(t, DrawBezier::kResolution), *this);
    const Ref<GameObject> held = &lump;
    // The lump may be destroyed from elsewhere while the routine waits for a frame, so the
    // reference is tested on each round.
    while (t > 0 && held) {
        held->SetPosition(hoseCurveLine->PointAt(t, DrawBezier::kResolution));
        // From 1 down to 0 at 3.5 per second takes about 0.29 seconds at any frame rate, well
        // within the one-second wait in CSuction.
        t -= kRisePerSecond * Time::Delta();
        co_await NextFrame();
    }
    if (held) held->Destroy();
}

void StomachSuctionHose::SuctionOut() {
    constexpr float kPowerPerUnit = 0.2f;
    SetActiveTouch(false);
    KillTouchGuide();
    Tweens::LocalRotate(_head, _returnLocalAngle, 0.5f);
    // The jump grows with the way back: 5 units give a power of 1.
    Tweens::Jump(this, returnPos, distance(Position(), returnPos) * kPowerPerUnit, 0.5f).OnComplete(this, [this] {
        PlaySound("stomach_3_vacuum_disapppear");
        // The start was saved as a world position, so it is turned into the parent's space for a
        // local move.
        Tweens::LocalMove(suctionBundle, suctionBundle->Parent()->ToLocal(_bundleInitPos), 0.5f)
            .SetEase(Ease::InBack)
            .OnComplete(this, [] {
                if (const Ref<StomachCureActivity> activity = CurrentActivity<StomachCureActivity>()) {
                    activity->EndSuction();
                }
            });
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure
