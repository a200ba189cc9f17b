/*
 * Swings the hand along an arc by rotating the circle and copying the pivot's position to the
 * handle. Swing builds the motion; PlayOnce runs it as it is, while CPlayAuto adds sound, endless
 * repeats and the id by which Stop can kill it.
 */
#include "Module/HandsGuide/Scripts/HandsGuideCircle.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::HandsGuide::Scripts {

REGISTER_COMPONENT(HandsGuideCircle);

void HandsGuideCircle::Describe(Fields<HandsGuideCircle>& fields) {
    using Self = HandsGuideCircle;
    fields.Base<SoundingHandsGuide>().Required("trailRenderer", &Self::trailRenderer);
    fields.Required("circle", &Self::circle).Required("pivot", &Self::pivot).Required("radius", &Self::radius);
    fields.Optional("rotateDuration", &Self::rotateDuration).Optional("rotateAngle", &Self::rotateAngle);
}

void HandsGuideCircle::OnCreate() {
    // Must run for tweenId and _audioSource to be set, which the looping play uses.
    SoundingHandsGuide::OnCreate();
    _trail.Take(trailRenderer, LocalScale().x);
    circle->SetLocalScale(radius);
    handle->SetLocalPosition({0, radius});
}

void HandsGuideCircle::StartHandGuide() {
    HandsGuide::StartHandGuide();
    Stop();
    Play();
}

void HandsGuideCircle::StopHandGuide() {
    HandsGuide::StopHandGuide();
    Stop();
}

void HandsGuideCircle::Stop() {
    SoundingHandsGuide::Stop();
    // Comes after the motion is killed, which would otherwise go on turning the circle.
    circle->SetLocalRotation(0);
}

Routine HandsGuideCircle::CPlayAuto() {
    co_await Seconds(1);
    Swing(loopInterval)
        .InsertCallback(0, this, [this] { _audioSource->Play(); })
        .SetLoops(kEndless, LoopType::Yoyo)
        .SetId(tweenId);
}

// Here the pause is as long as the swing itself, not loopInterval.
void HandsGuideCircle::PlayOnce() { Swing(rotateDuration); }

Tween HandsGuideCircle::Swing(float pause) {
    return Sequence(this)
        .AppendCallback(trailRenderer, &TrailRenderer::Clear)
        .Append(Tweens::LocalRotate(circle, rotateAngle, rotateDuration))
        .AppendInterval(pause)
        .OnUpdate(this, [this] { handle->SetPosition(pivot->Position()); });
}

}  // namespace Brelo::Module::HandsGuide::Scripts
