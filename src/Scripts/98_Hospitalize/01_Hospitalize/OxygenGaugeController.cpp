/*
 * Fills the gauge while a button is held: a press starts CFill, which adds an icon every half
 * second, and a release stops it. The count outlives the release, so the next press goes on from
 * the icons already there. With the seventh icon in, the routine ends the press itself and calls
 * EndOxygen.
 */
#include "Scripts/98_Hospitalize/01_Hospitalize/OxygenGaugeController.h"

#include "Scripts/98_Hospitalize/01_Hospitalize/HospitalizeActivity.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {

namespace {
constexpr auto kFlowSound = "oxygen_1_oxygen_add_01";
}

REGISTER_COMPONENT(OxygenGaugeController);

void OxygenGaugeController::Describe(Fields<OxygenGaugeController>& fields) {
    REQUIRED_FIELDS(onOffButtonInput, gaugeIcon);
}

void OxygenGaugeController::OnFirstFrame() {
    onOffButtonInput->onPress.Add(this, &OxygenGaugeController::Increase);
    onOffButtonInput->onRelease.Add(this, &OxygenGaugeController::OnRelease);
    // Only the picture pulses: the icons are children of this object too, and must stay in their window.
    _touchGuideSeq = UISetter::TweenTouchGuideWithScale(Object().Child(0), kEndless, "oxygen_1_button_guide");
}

Routine OxygenGaugeController::CFill() {
    PlaySound("oxygen_1_button_select");
    ShowPressed(true);
    while (_count < kIconsToAdd) {
        PlaySoundUnlessPlaying(kFlowSound);
        // A release during this wait loses only the part waited so far. An empty gauge takes 7 *
        // 0.5 = 3.5 seconds of holding.
        co_await Seconds(_fillWaitDuration);
        AddIcon();
    }
    // Must be set before EndPress, since OnRelease reads it to decide whether to shut the button
    // off for good.
    _bEnd = true;
    // The release stops this very routine, so no wait may follow.
    EndPress();
    CurrentActivity<HospitalizeActivity>()->EndOxygen();
}

void OxygenGaugeController::AddIcon() {
    ++_count;
    PlaySound("oxygen_1_oxygen_add_03");
    SpriteRenderer& icon = GameObject::Create(fmt::format("icon_{}", _count), &Object()).AddComponent<SpriteRenderer>();
    icon.sprite = gaugeIcon->sprite;
    icon.sortingOrder = gaugeIcon->sortingOrder;
    // Counted from the template icon, which stays where it is: the third added icon sits 3 * 0.538
    // = 1.614 to its right.
    icon.SetPosition(gaugeIcon->Position() + Vec2(_gaugeIconInterval * _count, 0));
    SpawnParticle(kOxygenBubbles, icon.Position());
}

void OxygenGaugeController::OnRelease() {
    StopSound(kFlowSound);
    ShowPressed(false);
    _fill.Stop();
    if (!_bEnd) return;
    _touchGuideSeq.Kill();
    onOffButtonInput->SetEnabled(false);
}

void OxygenGaugeController::ShowPressed(bool pressed) {
    pressed ? _touchGuideSeq.Rewind() : _touchGuideSeq.Play();
    Object().Child(0).SetActive(!pressed);
    Object().Child(1).SetActive(pressed);
}

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
