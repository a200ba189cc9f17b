/*
 * Turns taps on the scratcher into a run whose length sets the speed of the scratcher and of the
 * rabbit's play animation. InScene brings it up and opens the input once the gauge is in. Counted
 * taps go through ScratcherPlay, which feeds the gauge, while a release starts a countdown in
 * CScratcherStop that ends the run. A full gauge leads to EndScratcher, which locks the input and
 * passes on to the rabbit's joy.
 */
#include "Scripts/17_Fur/02_FurHotel/02_Scratcher/FurScratcher.h"

#include "Scripts/17_Fur/02_FurHotel/FurHotelActivity.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_02_Scratcher {

namespace {
constexpr float kBelowScreen = 3;
}  // namespace

REGISTER_COMPONENT(FurScratcher);

void FurScratcher::Describe(Fields<FurScratcher>& fields) { REQUIRED_FIELDS(gauge, rabbit); }

void FurScratcher::OnCreate() {
    _initPos = {Position().x, -(RealSize().y + kBelowScreen)};
    SetPosition(_initPos);
    _scratcherSkelAnim = GetComponent<SkeletonAnimation>();
    _input = GetComponent<UserInput>();
    _input->onPress.Add(this, &FurScratcher::OnPress);
    _input->onRelease.Add(this, &FurScratcher::OnRelease);
    _input->SetEnabled(false);
}

Tween FurScratcher::InScene() {
    constexpr float kUpY = -2.14f;
    PlaySound("fur_7_scratcer_appear");
    _scratcherSkelAnim->Loop(_on);
    // The loop is set but stands still until the first counted tap gives it a speed.
    _scratcherSkelAnim->timeScale = 0;
    return Tweens::MoveY(this, kUpY, 1).SetEase(Ease::OutBack).OnComplete(this, [this] {
        _touchGuideSeq = UISetter::TweenTouchGuideWithCustomScale(this, 1.05f, 1.1f, "fur_6_pill_guide");
        gauge->GaugeIn({this, [this] { _input->SetEnabled(true); }});
    });
}

float FurScratcher::GetSpeed(int stack, bool soundSkip) {
    static constexpr std::array kSounds{"fur_7_scratcer_01", "fur_7_scratcer_02", "fur_7_scratcer_03"};
    // Taps 1 to 4 give 1.0, 5 to 9 give 1.5, and from 10 on it is 2.0.
    const size_t tier = stack < kMiddleTaps ? 0 : stack < kFastTaps ? 1 : 2;
    if (!soundSkip) PlaySound(kSounds[tier]);
    return kSpeeds[tier];
}

void FurScratcher::OnPress() {
    ScratcherPlay();
    _touchGuideSeq.Rewind();
}

void FurScratcher::OnRelease() {
    _touchGuideSeq.Play();
    _scratcherStopCor.Stop();
    _scratcherStopCor = StartRoutine(CScratcherStop());
}

// Holds further taps off for 0.2 seconds, so at most about five a second count.
Routine FurScratcher::CBlockTouch() {
    constexpr float kBlockSeconds = 0.2f;
    _canTouch = false;
    co_await Seconds(kBlockSeconds);
    _canTouch = true;
}

void FurScratcher::ScratcherPlay() {
    if (!_canTouch) return;
    constexpr float kAboveHead = 3.5f;
    // A counted tap cancels the pending end of the run, so the count carries on.
    _scratcherStopCor.Stop();
    _scratcherDelayStop.Kill();
    StartRoutine(CBlockTouch());
    gauge->FillGauge(1, {this, &FurScratcher::EndScratcher});

    PlaySound("fur_7_particle_01");
    const int tap = Random::Int(FurHotelActivity::kTapA, FurHotelActivity::kTapC + 1);
    SpawnParticle(tap, CommonUtil::GetInputWorldPosition());
    SpawnParticle(FurHotelActivity::kScratch, Position() + Vec2(1.1f, 1.44f)).SetLocalScale({-1, 1});

    // Testing for equality makes the stars and the second play animation come once in a run, on
    // the tenth tap; later taps of the run are past it.
    if (++_stackTouch == kFastTaps) {
        SpawnParticle(FurHotelActivity::kJoyStars, rabbit->Position() + Vec2(0, kAboveHead), rabbit);
        _trackRabbitPlay = rabbit->SetRabbitPlay(2, GetSpeed(kFastTaps));
    }
    _scratcherSkelAnim->timeScale = GetSpeed(_stackTouch);
    PlaySound("fur_7_rabbit_joy_01");
    if (!_trackRabbitPlay || _trackRabbitPlay.IsDone()) {
        _trackRabbitPlay = rabbit->SetRabbitPlay(1, 1);
    } else {
        // Changing the speed of the running track avoids starting its animation over on a tap.
        _trackRabbitPlay.SetTimeScale(GetSpeed(_stackTouch));
    }
}

Tween FurScratcher::SlowDown() {
    _scratcherDelayStop.Kill();
    return _scratcherDelayStop = Tweens::Value(this, _scratcherSkelAnim->timeScale, 0, _scratcherStopDelay);
}

Routine FurScratcher::CScratcherStop() {
    constexpr float kRunEnds = 0.67f;
    co_await Seconds(kRunEnds);
    _stackTouch = 0;
    SlowDown();
    // The track is gone when a stop has already ended this run.
    if (_trackRabbitPlay && !_trackRabbitPlay.IsDone()) _trackRabbitPlay.SetTimeScale(GetSpeed(0, true));
    // Emptied so that the next run starts from the first play animation.
    _trackRabbitPlay = {};
    rabbit->SetRabbitIdle(4);
}

void FurScratcher::EndScratcher(int value) {
    if (value != Gauge::kFull) return;
    _input->SetEnabled(false);
    _scratcherStopCor.Stop();
    SlowDown();
    _touchGuideSeq.Rewind().Kill();
    gauge->GaugeOut();
    PlaySound("fur_7_particle_02");
    SpawnParticle(FurHotelActivity::kJoyStars, rabbit->AboveHead(), rabbit);
    // Its routine also starts the toy rope step, after two seconds of joy.
    rabbit->SetRabbitJoyToIdle(1);
    OutScene();
}

void FurScratcher::OutScene() {
    PlaySound("fur_7_scratcer_disappear");
    Tweens::MoveY(this, _initPos.y, 1).SetEase(Ease::InBack).OnComplete(this, [this] { SetActive(false); });
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_02_Scratcher
