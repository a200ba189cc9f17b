/*
 * Leads one infected spot from its warning to its close-up: the mark pulses, a second passes, the
 * close-up opens and the caller's action runs. EndInfection hides the mark and the spot and closes
 * the close-up.
 */
#include "Scripts/09_Teeth/04_Infection/Infection.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection {

REGISTER_COMPONENT(Infection);

void Infection::Describe(Fields<Infection>& fields) {
    REQUIRED_FIELDS(worldInfection, infectionPopup, exclamation, cureAtlas);
}

void Infection::OnCreate() {
    infectionPopup->InitPopup(cureAtlas);
    infectionPopup->InitPopup(MasterScene::Current()->GetSpriteAtlas());
    constexpr float kPeak = 1.1f, kPulseSeconds = 0.3f;
    // The pulse is built paused; CStartInfection plays it and waits for it to finish.
    _exclamationPulse = UISetter::ImmediatelyScaleEvent(exclamation, kPeak, "tooth_6_mark", kPulseSeconds).Pause();
}

void Infection::StartInfection(Action popupEnd) {
    // Held in a member until the routine calls it, so a second start before then would replace the
    // first action.
    _popupEnd = std::move(popupEnd);
    StartRoutine(CStartInfection());
}

Routine Infection::CStartInfection() {
    _exclamationPulse.Play();
    co_await _exclamationPulse;
    co_await Seconds(1);
    co_await infectionPopup->PopUp();
    _popupEnd();
}

void Infection::EndInfection() {
    exclamation->SetActive(false);
    worldInfection->SetActive(false);
    infectionPopup->PopOut();
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection
