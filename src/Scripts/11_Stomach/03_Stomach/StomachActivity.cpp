/*
 * Leads the operating table through two visits, told apart by _bEndStomach. On the first, the
 * opening brings the mask, the fastened mask starts CSetAnimalMaskAnimFlow, which brings the
 * X-ray, and the found trouble starts CStartStomachCure, which raises the flag and moves to the
 * cleaning. On the second, OnEnable sees the flag and runs CEndStomach, which sends the X-ray and
 * the mask away and leaves for the ward.
 */
#include "Scripts/11_Stomach/03_Stomach/StomachActivity.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach {

REGISTER_COMPONENT(StomachActivity);

void StomachActivity::Describe(Fields<StomachActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(surgeryAnimal, monitorSkelAnim, maskPoint, zoomObject, oxygenMask, xray);
    SCENE_METHODS(SetAnimalMaskAnimFlow, StartStomachCure);
}

void StomachActivity::Dress() { GameData::Instance().InitializeSurgeryAnimalSkeletonAnimation(surgeryAnimal); }

// Switched on twice: the second time, once the X-ray is done, is the closing. The opening is played only once.
void StomachActivity::OnEnable() {
    if (_bEndStomach) {
        StartRoutine(CEndStomach());
        return;
    }
    if (_bOpened) return;
    _bOpened = true;
    StartRoutine(COpening());
}

Routine StomachActivity::COpening() {
    // The height follows the breed: 1.67 for index 0 and 0.94 for index 1. The index must be one
    // of these two.
    maskPoint->SetLocalPosition({0, _maskLocalPoints[BreedIndex()]});
    Dress();
    surgeryAnimal->Loop(Pose(_idle01));
    PlaySound("stomach_2_pacemaker");
    co_await Seconds(1);
    PlaySound("narr_vet_60_stomach");
    PlaySound("stomach_3_mask_appear");
    oxygenMask->InScene();
}

Routine StomachActivity::CSetAnimalMaskAnimFlow() {
    monitorSkelAnim->timeScale = 0.5f;
    PlaySound(ForPatient("stomach_3_{0}_relax"));
    _track = surgeryAnimal->PlayThenLoop(Pose(_close), Pose(_idle02));
    co_await _track;
    co_await Seconds(1);
    oxygenMask->ShrinkLineThickness(0.7f, 0.5f);
    // Neither tween is awaited, so the X-ray comes in while the view is still changing.
    Tweens::MoveY(zoomObject, 0, 0.5f);
    Tweens::Scale(zoomObject, 1, 0.5f);
    co_await Seconds(0);
    xray->SetActive(true);
    PlaySound("stomach_3_xray_appear");
    xray->EntranceXray();
}

Routine StomachActivity::CStartStomachCure() {
    PlaySound("stomach_3_xray_stick");
    co_await Seconds(1.5f);
    // Raised before the move, because OnEnable reads it when the table opens again.
    _bEndStomach = true;
    StomachMasterScene::instance->MoveToActivityScene(StomachMasterScene::kCure);
}

Routine StomachActivity::CEndStomach() {
    surgeryAnimal->Loop(Pose(_idle03));
    // Cleared before EndXray, so that the loop below waits for this run's callback.
    _bXrayGone = false;
    xray->EndXray({this, [this] { _bXrayGone = true; }});
    while (!_bXrayGone) co_await NextFrame();
    oxygenMask->ShrinkLineThickness(1, 0.5f);
    Tweens::MoveY(zoomObject, -1.39f, 0.5f);
    co_await Tweens::Scale(zoomObject, 1.4f, 0.5f);
    oxygenMask->ResetParent();
    // The narration is kept and awaited after the mask has left, so the two overlap and the longer
    // one sets the pace.
    SoundEnd narration = PlaySoundAndWait("narr_vet_29_stomach");
    co_await oxygenMask->OutScene();
    co_await narration;
    co_await Seconds(0.5f);
    PlaySound("stomach_5_particle_02");
    SpawnParticle(kWell, {});
    PlaySound(ForPatient("stomach_5_{0}_joy"));
    surgeryAnimal->Loop(Pose(_smile));
    co_await Seconds(2);
    UISetter::OnMoveToScene(GameData::Hospitalize);
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach
