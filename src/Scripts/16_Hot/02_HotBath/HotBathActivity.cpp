/*
 * Leads the bath scene through shower, ice and dryer. The opening sends in the shower; EndShower,
 * EndDropIce and EndDryer then close one stage each, change the gauge and lead on to what follows,
 * ending with the move to the drink. Tools and routines drive the same lizard skeleton, so the
 * latest call decides what it plays.
 */
#include "Scripts/16_Hot/02_HotBath/HotBathActivity.h"

#include <span>
#include "Scripts/16_Hot/02_HotBath/HotShower.h"
#include "Scripts/16_Hot/HotMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath {

REGISTER_COMPONENT(HotBathActivity);

namespace {
// The first is faded with the rest, but never shows a drop.
constexpr const char* kDropSlots[] = {"drop_0", "drop_1", "drop_2", "drop_3", "drop_4", "drop_1_2"};
constexpr int kOutOfTubOrder = 20;
}  // namespace

void HotBathActivity::Describe(Fields<HotBathActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(hotAnimalSkelAnim, hotThermoGauge, hotShower, iceBox, bath, supportHand);
}

Routine HotBathActivity::COpening() {
    PlaySound("bgm_hot_02");
    HotMasterScene::DressLizard(hotAnimalSkelAnim, fmt::format(_idleBase, 3));
    PlaySound("hot_4_lizard_hot");
    supportHand->Init(this);
    co_await Seconds(1);
    PlaySound("narr_vet_40");
    hotShower->ObjectIn();
}

void HotBathActivity::SetLizardShowerAnim(bool isJoy) {
    const std::string target = isJoy ? fmt::format(_joyBase, 1) : fmt::format(_idleBase, 4);
    // Without this check, repeated calls would keep restarting the loop and its sound.
    if (target == _currAnimName) return;
    PlaySound("hot_4_lizard_shower");
    _currAnimName = target;
    hotAnimalSkelAnim->Loop(target);
}

Routine HotBathActivity::CEndShower() {
    PlaySound("hot_4_temperature_down");
    // Not awaited: the gauge changes while the lizard shows its joy.
    hotThermoGauge->FillGauge(HotThermoGauge::kAfterShower, 1);
    hotAnimalSkelAnim->Loop(fmt::format(_joyBase, 1));
    co_await Seconds(2);
    SetLizardIdleAnim(4);
    co_await Seconds(1);
    iceBox->BoxIn();
}

Routine HotBathActivity::CEndDropIce() {
    PlaySound("hot_4_temperature_down");
    hotThermoGauge->FillGauge(HotThermoGauge::kAfterIce, 1);
    hotAnimalSkelAnim->Loop(_cold);
    SetDropSlot(true);
    co_await Seconds(0.5f);
    PlaySound("hot_5_lizard_cold");
    co_await Seconds(1.5f);

    hotAnimalSkelAnim->Play(_jump);
    // Waits for the animation's own event, so that the splash and the departing tub keep time with
    // the leap.
    co_await hotAnimalSkelAnim->WaitForEvent("jump");
    SpawnParticle(kJumpSplash, hotAnimalSkelAnim->Position() + Vec2(0, 1));
    Tweens::MoveX(bath, RealSize().x + 8, 0.5f);
    hotAnimalSkelAnim->sortingOrder = kOutOfTubOrder;
    // Queued behind the jump, so the leap runs to its end before the cold loop returns.
    hotAnimalSkelAnim->AddAnimation(0, _cold, true);
    co_await Seconds(0.5f);

    PlaySound("narr_vet_41");
    co_await Seconds(2);
    supportHand->In();
}

void HotBathActivity::SetDropSlot(bool on) {
    // Leaves out drop_0, so five of the six slots are switched.
    for (const char* slot : std::span(kDropSlots).subspan(1)) hotAnimalSkelAnim->SetAttachment(slot, on ? "drop" : "");
}

void HotBathActivity::SetDropAlpha(float value) {
    const Ref<SkeletonAnimation> lizard = hotAnimalSkelAnim;
    for (const char* slot : kDropSlots) {
        // Starts from the slot's present alpha, so a new fade carries on from where the last one
        // stands. The callback holds its own copies, as it still runs after this method has
        // returned.
        Tweens::Float(lizard, lizard->SlotAlpha(slot), value, 0.5f,
                      [lizard, slot](float alpha) { lizard->SetSlotAlpha(slot, alpha); });
    }
}

void HotBathActivity::SetLizardDryAni(_03_Dryer::HotDryer::ESide side) {
    using enum _03_Dryer::HotDryer::ESide;
    // A value other than these three throws instead of falling through to the cold loop.
    if (side != Left && side != Right && side != None) throw std::out_of_range("side");
    hotAnimalSkelAnim->Loop(side == Left ? _dryL : side == Right ? _dryR : _cold);
}

Routine HotBathActivity::CEndDryer() {
    InputManager::Instance().MovableBoundary = nullptr;
    SetDropSlot(false);
    PlaySound("hot_6_temperature_up");
    // Awaited here, unlike in the earlier stages, so the joy starts only when the gauge has
    // settled.
    co_await hotThermoGauge->FillGauge(HotThermoGauge::kAfterDrying, 1);

    PlaySound("hot_6_lizard_joy");
    hotAnimalSkelAnim->Loop(fmt::format(_joyBase, 2));
    PlaySound("hot_6_particle");
    SpawnParticle(kJoy, {});
    co_await Seconds(2);
    HotMasterScene::instance->MoveToActivityScene(HotMasterScene::kDrink);
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath
