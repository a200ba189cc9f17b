/*
 * Brings a cloud of bad breath to its place, keeps it drifting and pulsing there, and wears it
 * away while it is being treated. CMoveToPoint floats it in, then builds the shake, drift and
 * pulse tweens. ShakeCloud is to be called again and again: each call adds frame time to
 * `_stackDuration`, and at kEndDuration the cloud vanishes and its callback runs once.
 */
#include "Scripts/09_Teeth/01_Breath/BreathCloud.h"

#include "Engine/Physics/PolygonCollider.h"
#include "Scripts/09_Teeth/TeethActivity.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_01_Breath {

REGISTER_COMPONENT(BreathCloud);

void BreathCloud::Describe(Fields<BreathCloud>& fields) {
    REQUIRED_FIELDS(cloudSr, cloudSpriteName, targetPos, paths);
    OPTIONAL_FIELDS(isClockWise);
}

void BreathCloud::OnCreate() {
    _bodyRigid2D = GetComponent<Rigidbody>();
    UISetter::SetSprite(cloudSr, MasterScene::Current()->GetSpriteAtlas(), cloudSpriteName);
    // The collider takes its outline from the sprite, so without a sprite none is added.
    if (cloudSr->sprite) {
        cloudSr->Object().AddComponent<PolygonCollider>(
            [this](PolygonCollider& outline) { outline.SetOutline(*cloudSr->sprite); });
    }
    // Starts unseen and at 0.3 of its size, for CMoveToPoint to fade in and grow.
    cloudSr->color = {1, 1, 1, 0};
    Object().SetLocalScale({0.3f, 0.3f});
}

Routine BreathCloud::CMoveToPoint() {
    // Keeping the world pose avoids a jump when the parent changes. The move to local zero then
    // ends exactly on the target.
    Object().SetParent(targetPos, /*keepWorldPose=*/true);
    constexpr float kFloatSeconds = 1;
    Tweens::Fade(cloudSr, 1, kFloatSeconds);
    Tweens::Scale(this, 1, kFloatSeconds);
    co_await Tweens::LocalMove(this, {}, kFloatSeconds);
    if (const Ref<TeethActivity> activity = CurrentActivity<TeethActivity>()) activity->StartRemoveSmellBreath();
    SetShake();
    SetRotate();
    SetScaling();
}

void BreathCloud::SetShake() {
    // Shakes the picture, not the cloud object, so it doesn't fight the drift that moves the
    // object. It stays paused until ShakeCloud plays it.
    _shakeSeq = Sequence(this)
                    .Append(Tweens::LocalMoveX(cloudSr, 0.1f, 0.1f).SetEase(Ease::Linear))
                    .Append(Tweens::LocalMoveX(cloudSr, -0.1f, 0.1f).SetEase(Ease::Linear))
                    .SetLoops(kEndless)
                    .Pause();
}

void BreathCloud::SetRotate() {
    _paths.clear();
    for (const Ref<GameObject>& point : paths) _paths.push_back(point->LocalPosition());
    // The points are listed clockwise, so the other direction takes them in reverse.
    if (!isClockWise) std::ranges::reverse(_paths);
    const float speed = Random::Float(kMinDriftSpeed, kMaxDriftSpeed);
    // The random number is a speed, not a duration, so a longer path takes longer to go round.
    _rotateTween =
        Tweens::LocalPath(this, _paths, speed, /*closed=*/true).BySpeed().SetEase(Ease::Linear).SetLoops(kEndless);
}

void BreathCloud::SetScaling() { _scalingSequence = UISetter::LoopBounceSequence(this, {1, 1}, 3, kEndless, true); }

void BreathCloud::ShakeCloud(Action endCallback) {
    if (_gone) return;
    if (!_shakeSeq.IsPlaying()) _shakeSeq.Play();
    // The time is kept between calls, so treatment may stop and go on. At 60 frames a second each
    // call adds about 0.017 seconds.
    _stackDuration += Time::Delta();
    if (_stackDuration < kEndDuration) return;
    // Set before the callback, so a further call during or after it returns at once.
    _gone = true;
    PlaySound("tooth_1_stink_remove");
    SpawnParticle(kBreathGone, Position(), {}, 9);
    endCallback();
    // These loops are endless and would not stop by themselves.
    _rotateTween.Kill();
    _shakeSeq.Kill();
    _scalingSequence.Kill();
    Object().SetActive(false);
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_01_Breath
