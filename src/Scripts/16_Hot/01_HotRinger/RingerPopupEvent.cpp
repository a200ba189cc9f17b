/*
 * Plays the close-up from the moment the popup is enabled: bag and syringe move into place, and
 * the child pulls the plunger down. Each drag step lowers the medicine mask. Reaching the goal
 * takes the syringe off the bag, plays the praise and starts the drip stage in HotRingerActivity.
 */
#include "Scripts/16_Hot/01_HotRinger/RingerPopupEvent.h"

#include "Scripts/16_Hot/01_HotRinger/HotRingerActivity.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger {

REGISTER_COMPONENT(RingerPopupEvent);

RingerPopupEvent::RingerPopupEvent()
    : DripPlunger({.guideSoundKey = "hot_2_inject_guide",
                   .selectSoundKey = "hot_2_inject_select",
                   .pullSoundKey = "hot_2_inject_pull",
                   .movesDown = true}) {}

void RingerPopupEvent::Describe(Fields<RingerPopupEvent>& fields) {
    fields.Base<DripPlunger>();
    REQUIRED_FIELDS(ringer, hotSyringe, medicineMask, popUpRumi);
}

Routine RingerPopupEvent::CStartRingerEvent() {
    co_await Seconds(0.7f);
    PlaySound("hot_2_intravenous_appear");
    co_await Tweens::LocalMoveX(ringer, 0.3f, 1);
    co_await Tweens::LocalMoveY(hotSyringe, -3.22f, 0.5f);

    SpawnLiquid();
    PlaySound("hot_2_intravenous_inject");
    co_await UISetter::BounceScaleEvent(ringer, Vec2(0.02f, 0.01f));

    // Joined to the bag so that both rise together in the move below.
    hotSyringe->SetParent(ringer);
    _delayMove->SetInitDistance();
    co_await Tweens::LocalMoveY(ringer, 2, 0.5f);
    SetDragGuide(true);
}

void RingerPopupEvent::ShowProgress(float remainPer) {
    constexpr float kLowest = 0.1f, kTravel = 2.5f;
    // The mask runs from 2.6 with the whole way left, through 1.35 at half, down to 0.1 at the
    // goal.
    medicineMask->SetLocalPosition({0, kLowest + kTravel * Clamp01(remainPer)});
}

Routine RingerPopupEvent::CReachPoint() {
    ShowProgress(0);
    // Taken off the bag first, so the bag's bounce doesn't scale it and the height read below is
    // relative to this object.
    hotSyringe->SetParent(this);
    SpawnLiquid();
    Tweens::LocalMoveY(hotSyringe, hotSyringe->LocalPosition().y - 0.5f, 0.5f);
    PlaySound("hot_2_intravenous_inject_out");
    co_await UISetter::BounceScaleEvent(ringer, Vec2(0.05f, 0.03f));

    PlaySound("hot_2_rumi_praise");
    co_await popUpRumi->Loop("common04_cure/talk");
    popUpRumi->Loop("common04_cure/idle");
    CurrentActivity<HotRingerActivity>()->StartInjectionRinger();
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger
