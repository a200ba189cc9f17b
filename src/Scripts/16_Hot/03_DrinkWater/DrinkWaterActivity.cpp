/*
 * Runs the drinking scene from the helper's entrance to the move to the ending. The public calls
 * start the drinking animation, stop it, and then show the new temperature while the hand comes
 * back with its next tool. EndHot closes the scene with a zoom, a burst of joy and the scene
 * change.
 */
#include "Scripts/16_Hot/03_DrinkWater/DrinkWaterActivity.h"

#include "Scripts/16_Hot/HotMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_03_DrinkWater {

REGISTER_COMPONENT(DrinkWaterActivity);

void DrinkWaterActivity::Describe(Fields<DrinkWaterActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(lizardSkelAnim, thermoGauge, supportHand, waterParticlePoint, backAll);
    SCENE_METHODS(EndHot);
}

void DrinkWaterActivity::OnCreate() {
    ActivityBase::OnCreate();
    supportHand->Init(this);
}

Routine DrinkWaterActivity::COpening() {
    PlaySound("bgm_hot_03");
    HotMasterScene::DressLizard(lizardSkelAnim, _idle05);
    thermoGauge->ImmediatelyOut();
    co_await Seconds(1);
    supportHand->In();
}

void DrinkWaterActivity::SetLizardEatAnim() {
    PlaySound("hot_6_lizard_drink");
    _waterParticle = SpawnParticle(kWater, waterParticlePoint->Position());
    lizardSkelAnim->Loop(_eat);
}

void DrinkWaterActivity::EndDrink() {
    if (_waterParticle) _waterParticle->Destroy();
    // The joy runs in its own routine, so the caller isn't held up for its two seconds. The bowl
    // calls StartThermoGauge about one second later, while the joy is still looping.
    StartRoutine(CEndDrink());
}

Routine DrinkWaterActivity::CEndDrink() {
    lizardSkelAnim->Loop(_joy03);
    co_await Seconds(2);
    lizardSkelAnim->Loop(_idle05);
}

void DrinkWaterActivity::StartThermoGauge() {
    // A duration of 0 sets the column to 0.26 at once, before the gauge slides in.
    thermoGauge->FillGauge(HotThermoGauge::kAfterDrink, 0);
    thermoGauge->In();
    PlaySound("narr_vet_56_hot_02");
    supportHand->ChangeTool();
    supportHand->In();
}

Routine DrinkWaterActivity::CEndHot() {
    PlaySound("hot_7_pomu_praise");
    // Not awaited, so the scaling runs alongside the move below; both take half a second.
    Tweens::Scale(backAll, 1, 0.5f);
    co_await Tweens::Move(backAll, {1.1f, 0}, 0.5f);

    PlaySound("hot_7_particle");
    SpawnParticle(kJoy, {});
    PlaySound("hot_7_lizard_joy");
    lizardSkelAnim->Loop(_happy);
    co_await Seconds(2);
    UISetter::OnMoveToScene(GameData::Ending);
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_03_DrinkWater
