/*
 * Runs the first hot scene as four routines. The opening shows the hot lizard and the gauge, the
 * popup routine opens the close-up, and RingerPopupEvent then calls StartInjectionRinger to bring
 * in the drip stand. InjectionRinger calls SetFeelGoodLizard during the push and
 * EndInjectionRinger after leaving, which changes the gauge and moves on to the bath.
 */
#include "Scripts/16_Hot/01_HotRinger/HotRingerActivity.h"

#include "Scripts/16_Hot/HotMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger {

REGISTER_COMPONENT(HotRingerActivity);

void HotRingerActivity::Describe(Fields<HotRingerActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(zoomBack, hotAnimalSkelAnim, rumiTalkBalloon, supportHand, thermoGauge);
    REQUIRED_FIELDS(injectionPopup, injectionRinger, steamParticle);
    SCENE_METHODS(StartInjectionPopup, StartInjectionRinger, EndInjectionRinger);
}

Routine HotRingerActivity::COpening() {
    UISetter::SetSprite(zoomBack, HotMasterScene::instance->cureAtlas, zoomBack->name);
    supportHand->Init(this);
    injectionPopup->InitPopup(HotMasterScene::instance->cureAtlas);
    HotMasterScene::DressLizard(hotAnimalSkelAnim, Idle(1));
    steamParticle->On();
    PlaySound("hot_1_lizard_hot");
    co_await Seconds(1);

    // Not awaited, so the move and the scale below share the same second.
    Tweens::Move(zoomBack, {1.09f, 0.66f}, 1);
    co_await Tweens::Scale(zoomBack, 1.3f, 1);
    PlaySound("narr_vet_56_hot");
    supportHand->In();
    thermoGauge->In();
}

Routine HotRingerActivity::CStartInjectionPopup() {
    PlaySound("narr_vet_18_hot");
    PlaySound("hot_1_rumi_appear");
    Tweens::Scale(rumiTalkBalloon, 1, 0.2f).SetEase(Ease::OutBack);
    rumiTalkBalloon->timeScale = 1;
    co_await Seconds(2);
    rumiTalkBalloon->SetActive(false);
    injectionPopup->PopUp();
}

Routine HotRingerActivity::CStartInjectionRinger() {
    co_await injectionPopup->PopOut();
    co_await Seconds(0.5f);
    co_await injectionRinger->InScene();
    PlaySound("hot_3_lizard_surprise");
    co_await hotAnimalSkelAnim->PlayThenLoop(_surprise, Idle(1));
    // The guide comes last because it unlocks the plunger, and a drag needs the track entries that
    // are set as InScene completes.
    injectionRinger->SetDragGuide(true);
}

void HotRingerActivity::SetFeelGoodLizard() {
    // Drag steps call this over and over; without the check they would keep restarting the
    // animation and its sound.
    if (hotAnimalSkelAnim->IsPlaying(_feelGood)) return;
    PlaySound("hot_3_lizard_relax_01");
    hotAnimalSkelAnim->Play(_feelGood);
    // Two more runs make three in all, then the lizard falls back to idle_01 without another call.
    hotAnimalSkelAnim->AddAnimation(0, _feelGood, false);
    hotAnimalSkelAnim->AddAnimation(0, _feelGood, false);
    hotAnimalSkelAnim->AddAnimation(0, Idle(1), true);
}

Routine HotRingerActivity::CEndInjectionRinger() {
    PlaySound("hot_3_lizard_relax_02");
    hotAnimalSkelAnim->Loop(Idle(2));
    PlaySound("hot_4_temperature_down");
    steamParticle->Off();
    co_await thermoGauge->FillGauge(HotThermoGauge::kAfterDrip, 1);
    co_await Seconds(2);
    HotMasterScene::instance->MoveToActivityScene(HotMasterScene::kBath);
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger
