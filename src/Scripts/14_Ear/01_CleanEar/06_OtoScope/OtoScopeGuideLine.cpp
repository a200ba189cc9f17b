/*
 * Takes over an otoscope dropped on the ear, slides it to the target point, shows the effect and
 * ends the cleaning activity.
 */
#include "Scripts/14_Ear/01_CleanEar/06_OtoScope/OtoScopeGuideLine.h"

#include "Scripts/14_Ear/01_CleanEar/CleanEarActivity.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_06_OtoScope {

REGISTER_COMPONENT(OtoScopeGuideLine);

void OtoScopeGuideLine::Describe(Fields<OtoScopeGuideLine>& fields) { REQUIRED_FIELDS(particle); }

void OtoScopeGuideLine::OnFirstFrame() {
    // A Labrador keeps the position set in the scene; other kinds get this one.
    if (PatientKind() != EAnimalKind::Labrador) Object().Child(0).SetLocalPosition(kPoodleTargetAt);
}

void OtoScopeGuideLine::MoveToTargetPoint(ObjectRef otoScope) {
    const Vec2 target = Object().Child(0).Position();
    // The time depends on the distance: at 5 units per second, 2.5 units take half a second.
    Tweens::Move(otoScope, target, kSpeed).BySpeed().SetEase(Ease::Linear).OnComplete(this, [this] {
        PlaySound("ear_5_otoscope_stick");
        particle.Instantiate(Position() - Vec2(0, 0.3f));
        if (const auto activity = CurrentActivity<CleanEarActivity>()) activity->EndCleanEar();
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_06_OtoScope
