/*
 * Plays the rabbit's animations for the other steps and runs its moves. Methods such as
 * SetRabbitPlay start a loop and return its track, which lets the scratcher change the speed
 * later. Two routines carry the story on: CSetRabbitJoy starts the toy ropes, and CJumpSequence
 * either gives the toys back to the child or leaves for the next scene. A jump makes the rabbit a
 * child of the toy, so the home parent is remembered from creation.
 */
#include "Scripts/17_Fur/02_FurHotel/FurHotelRabbit.h"

#include "Scripts/17_Fur/02_FurHotel/FurHotelActivity.h"
#include "Scripts/17_Fur/FurMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel {

namespace {
constexpr int kPads = 6;
}  // namespace

REGISTER_COMPONENT(FurHotelRabbit);

void FurHotelRabbit::OnCreate() {
    constexpr float kBeyondEdge = 2;
    _rabbitSkelAnim = GetComponent<SkeletonAnimation>();
    _originParent = Object().Parent();
    SetPosition({-(RealSize().x + kBeyondEdge), Position().y});
    _rabbitSkelAnim->Initialize(ForPatient("rabbit_{1}"));
    _rabbitSkelAnim->Loop(fmt::format(_walkBase, 1));
    // Shows pad_0 to pad_5, and comes after Initialize because the slots belong to the skeleton
    // set up there.
    for (int i = 0; i < kPads; ++i) {
        const std::string pad = fmt::format("pad_{0}", i);
        _rabbitSkelAnim->SetAttachment(pad, pad);
    }
}

Routine FurHotelRabbit::CRabbitInSceneFlow(Action endCallback) {
    constexpr float kHomeX = -3.25f;
    PlaySound("fur_5_rabbit_appear");
    co_await Tweens::MoveX(this, kHomeX, 1).SetEase(Ease::Linear);
    SetRabbitIdle(3);
    co_await Seconds(0.5f);
    PlaySound("fur_4_particle");
    SpawnParticle(FurHotelActivity::kThanks, {0, RealSize().y});
    _rabbitSkelAnim->Loop(_thanks);
    co_await Seconds(2);
    SetRabbitIdle(3);
    endCallback();
}

TrackEntry FurHotelRabbit::RabbitEat() {
    PlaySound("fur_5_rabbit_eat");
    return _rabbitSkelAnim->Loop(_eat);
}

Vec2 FurHotelRabbit::AboveHead() const {
    constexpr float kAboveHead = 3.5f;
    return Position() + Vec2(0, kAboveHead);
}

TrackEntry FurHotelRabbit::RabbitReadyScratcher() {
    PlaySound("fur_6_particle");
    SpawnParticle(FurHotelActivity::kJoyStars, AboveHead(), this);
    return _rabbitSkelAnim->Loop(_happy);
}

TrackEntry FurHotelRabbit::SetRabbitIdle(int index, float mix) {
    if (index == 4) PlaySound("fur_7_rabbit_curious");
    const TrackEntry idle = _rabbitSkelAnim->Loop(fmt::format(_idleBase, index));
    // Zero blends nothing and cuts over; the default of -1 leaves the blend time alone.
    if (mix >= 0) idle.SetMixDuration(mix);
    return idle;
}

TrackEntry FurHotelRabbit::SetRabbitPlay(int index, float speed) {
    // The sound belongs to idle 4, which the play animation replaces.
    StopSound("fur_7_rabbit_curious");
    return _rabbitSkelAnim->Loop(fmt::format(_playBase, index)).SetTimeScale(speed);
}

TrackEntry FurHotelRabbit::SetRabbitJoy(int index) { return _rabbitSkelAnim->Loop(fmt::format(_joyBase, index)); }

TrackEntry FurHotelRabbit::SetRabbitWalk(int index) { return _rabbitSkelAnim->Loop(fmt::format(_walkBase, index)); }

Routine FurHotelRabbit::CSetRabbitJoy(int index) {
    PlaySound("fur_7_rabbit_joy_02");
    SetRabbitJoy(index);
    co_await Seconds(2);
    SetRabbitIdle(3);
    if (const Ref<FurHotelActivity> activity = CurrentActivity<FurHotelActivity>()) activity->StartToyRope();
}

Tween FurHotelRabbit::MoveToToyRopePoint() {
    constexpr float kSmaller = 0.6f, kSeconds = 0.5f;
    SetRabbitWalk(2);
    // The sign follows _bFlip, so a flipped rabbit shrinks to (-0.6, 0.6) and does not turn round
    // on the way.
    Tweens::Scale(this, Vec2(_bFlip ? -kSmaller : kSmaller, kSmaller), kSeconds);
    return Tweens::LocalMove(this, kToyRopePoint, kSeconds).OnComplete(this, [this] {
        SoundManager::Instance().PlayEffectByKey("fur_8_rabbit_idle", 1, false, 0);
        SetRabbitIdle(6);
    });
}

void FurHotelRabbit::SetRabbitFlip(float targetX) {
    const Vec2 scale = LocalScale();
    // A target straight above counts as left. At x 0 with scale 0.6, a target at -1 gives scale
    // -0.6; a second call with the same target changes nothing, as the sign already agrees.
    _bFlip = targetX <= Position().x;
    if ((scale.x < 0) != _bFlip) SetLocalScale({-scale.x, scale.y});
}

Tween FurHotelRabbit::JumpToToy(Vec2 jumpPos, Ref<GameObject> toyTransform, Callback<bool> jumpSeqEndCallback,
                                float gaugePer) {
    constexpr float kHeight = 2.5f, kSeconds = 0.5f;
    StopSound("fur_8_rabbit_idle");
    _jumpSeqEndCallback = std::move(jumpSeqEndCallback);
    SetRabbitFlip(toyTransform->Position().x);
    // Distance from the jump bone to the rabbit's origin, measured after the flip because
    // mirroring moves the bone. With the origin at (-1, -3) and the bone at (-0.5, -1) it is
    // (-0.5, -2), so a bite point of (2, 3) sends the origin to (1.5, 1) and the bone to the toy.
    const Vec2 offset = Position() - _rabbitSkelAnim->BonePosition(_jump);
    PlaySound("fur_8_rabbit_jump");
    _rabbitSkelAnim->Loop(_jump);
    return UISetter::CustomJumpSequence(this, jumpPos + offset, kHeight, kSeconds,
                                        {this, [this] { _rabbitSkelAnim->Loop(_bite); }})
        .OnComplete(this, [this, toyTransform, gaugePer] {
            if (!toyTransform) return;
            // As a child of the toy the rabbit moves along with the shake.
            SetParent(toyTransform);
            StartRoutine(CJumpSequence(toyTransform, gaugePer));
        });
}

Routine FurHotelRabbit::CJumpSequence(Ref<GameObject> toy, float gaugePer) {
    constexpr float kShakeSeconds = 1.5f, kHomeJump = 0.4f, kHomeLean = 0.11f;
    constexpr Vec2 kShake{0.5f, 0.5f};
    PlaySound("fur_8_toy_boing");
    co_await Tweens::Shake(toy, kShake, kShakeSeconds, 10, 90);

    // Done before the jump home, since kToyRopePoint is in this parent's space.
    SetParent(_originParent);
    SetRabbitIdle(6, 0);
    SetRabbitFlip(_originParent->Position().x - kHomeLean);
    co_await Tweens::LocalJump(this, kToyRopePoint, 1, kHomeJump);

    PlaySound("fur_8_rabbit_stick");
    co_await UISetter::BounceScaleEvent(this, Vec2(_bFlip ? -0.03f : 0.03f, 0.05f), 0.5f);

    if (gaugePer >= 1) {
        constexpr float kStarsAbove = 3.3f;
        SpawnParticle(FurHotelActivity::kJoyStars, {}, this).SetLocalPosition({0, kStarsAbove});
        PlaySound("fur_8_particle");
        SpawnParticle(FurHotelActivity::kFinale, {0, -RealSize().y});
        PlaySound("fur_8_rabbit_joy");
        SetRabbitJoy(2);
        co_await Seconds(2);
        FurMasterScene::instance->MoveToActivityScene(FurMasterScene::kRemovePad);
        // Leaves without the callback, so the toys stay locked while the scene changes.
        co_return;
    }
    PlaySound("fur_8_rabbit_idle");
    _jumpSeqEndCallback(true);
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel
