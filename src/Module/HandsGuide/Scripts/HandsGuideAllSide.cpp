/*
 * Turns the circle at an even speed and, on each update of that motion, puts the handle where the
 * pivot is. StartHandGuide stops before it plays, so a restart neither doubles the loop nor begins
 * at an odd angle.
 */
#include "Module/HandsGuide/Scripts/HandsGuideAllSide.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::HandsGuide::Scripts {

REGISTER_COMPONENT(HandsGuideAllSide);

void HandsGuideAllSide::Describe(Fields<HandsGuideAllSide>& fields) {
    using Self = HandsGuideAllSide;
    fields.Base<HandsGuide>().Required("handle", &Self::handle).Required("radius", &Self::radius);
    fields.Required("pivot", &Self::pivot).Required("circle", &Self::circle);
    fields.Optional("rotateAngle", &Self::rotateAngle).Optional("rotateDuration", &Self::rotateDuration);
}

void HandsGuideAllSide::OnCreate() {
    HandsGuide::OnCreate();
    circle->SetLocalScale(radius);
    handle->SetLocalPosition({0, radius});
}

void HandsGuideAllSide::StartHandGuide() {
    HandsGuide::StartHandGuide();
    Stop();
    Play();
}

void HandsGuideAllSide::StopHandGuide() {
    HandsGuide::StopHandGuide();
    Stop();
}

void HandsGuideAllSide::Play() {
    // Linear easing keeps the speed even where one round joins the next. Only the pivot's position
    // is copied to the handle, not its rotation.
    const Tween turn =
        Sequence(this)
            .Append(Tweens::LocalRotate(circle, -rotateAngle, rotateDuration, Turn::Full).SetEase(Ease::Linear))
            .OnUpdate(this, [this] { handle->SetPosition(pivot->Position()); });
    if (loop) _playAuto = turn.SetLoops(kEndless);
}

void HandsGuideAllSide::Stop() {
    _playAuto.Kill();
    // Otherwise the next turn would start from the angle at which this one was cut off.
    circle->SetLocalRotation(0);
}

}  // namespace Brelo::Module::HandsGuide::Scripts
