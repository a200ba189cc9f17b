/*
 * Finds the trouble and later shows it treated. A contact during the scan settles the X-ray over
 * the trouble and then starts the activity's CStartStomachCure. On the second visit the activity
 * calls EndXray and waits for its callback before it goes on.
 */
#include "Scripts/11_Stomach/03_Stomach/StomachXray.h"

#include "Scripts/11_Stomach/03_Stomach/StomachActivity.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/FindMatchPoint.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach {

namespace {
constexpr float kCleanSeconds = 2;
}  // namespace

REGISTER_COMPONENT(StomachXray);

using FindMatchPoint = _13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone::FindMatchPoint;

void StomachXray::Describe(Fields<StomachXray>& fields) {
    fields.Base<XrayBase>();
    REQUIRED_FIELDS(movableBoundary, animalBoneBundles);
}

void StomachXray::OnFirstFrame() {
    XrayBase::OnFirstFrame();
    WatchPatient();
}

void StomachXray::OnContactBegin(Collider& other) {
    // FindMatchPoint comes from the bone game and serves here only to mark the trouble; nothing on
    // it is read.
    if (!Scanning() || !other.GetComponent<FindMatchPoint>()) return;
    // The scan goes on sounding until the room changes.
    const Vec2 trouble = other.Position();
    // The callback gets a copy of the position, since the collider reference may no longer be
    // valid when it runs.
    SettleOn(trouble, false, {this, [trouble] {
                                  SpawnParticle(kOnTarget, trouble);
                                  if (const Ref<StomachActivity> activity = CurrentActivity<StomachActivity>()) {
                                      activity->StartRoutine(activity->CStartStomachCure());
                                  }
                              }});
}

Routine StomachXray::CEndXray(Action endCallback) {
    PlaySound("stomach_5_particle_01");
    SpawnParticle(kOnTarget, handleCollider->Position());
    PlaySound("stomach_5_xray_off");
    // The callback has to be passed on: CEndStomach loops until it is called.
    co_await CShowTreated(kCleanSeconds, std::move(endCallback));
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach
