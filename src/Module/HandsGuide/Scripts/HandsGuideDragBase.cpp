/*
 * Gives the two drag hints their shared settings, trail and life cycle: starting runs the base's
 * start and then Play, and stopping runs the base's stop and then Stop.
 */
#include "Module/HandsGuide/Scripts/HandsGuideDragBase.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::HandsGuide::Scripts {

void HandsGuideDragBase::Describe(Fields<HandsGuideDragBase>& fields) {
    using Self = HandsGuideDragBase;
    fields.Base<SoundingHandsGuide>().Required("trailRenderer", &Self::trailRenderer);
    fields.Required("startSpot", &Self::startSpot).Required("endSpot", &Self::endSpot);
    fields.Required("basicSpr", &Self::basicSpr).Required("holdSpr", &Self::holdSpr);
    fields.Optional("moveDuration", &Self::moveDuration).Optional("moveStartDelay", &Self::moveStartDelay);
    fields.Optional("spriteChangeDelay", &Self::spriteChangeDelay);
}

void HandsGuideDragBase::OnCreate() {
    SoundingHandsGuide::OnCreate();
    _trail.Take(trailRenderer, LocalScale().x);
}

void HandsGuideDragBase::StartHandGuide() {
    HandsGuide::StartHandGuide();
    Play();
}

void HandsGuideDragBase::StopHandGuide() {
    HandsGuide::StopHandGuide();
    Stop();
}

void HandsGuideDragBase::Play() {
    // The handle goes back before the base's Play, as an earlier run may have left it elsewhere
    // and HandsGuideDrag begins its path wherever the handle stands.
    handle->SetPosition(startSpot->Position());
    Hand()->sprite = basicSpr;
    SoundingHandsGuide::Play();
}

}  // namespace Brelo::Module::HandsGuide::Scripts
