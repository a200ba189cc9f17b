/*
 * Builds the toys and alternates between waiting for a tap and letting the rabbit jump.
 * InitToyRope drops the bundle in and opens touch when the gauge has arrived. A tap calls
 * JumpRoutine, which stops the hints, locks the toys and sends the rabbit up; the goOn callback,
 * kept by the rabbit until it is home, unlocks them again.
 */
#include "Scripts/17_Fur/02_FurHotel/03_ToyRope/FurToyRopeController.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_03_ToyRope {

REGISTER_COMPONENT(FurToyRopeController);

void FurToyRopeController::Describe(Fields<FurToyRopeController>& fields) {
    REQUIRED_FIELDS(gauge, rabbit, toyBundle, toyHangingPoints, toySkelDataAssets, toyPref);
}

void FurToyRopeController::OnCreate() {
    constexpr float kAboveScreen = 10;
    toyBundle->SetPosition({toyBundle->Position().x, RealSize().y + kAboveScreen});
}

void FurToyRopeController::OnFirstFrame() {
    for (size_t i = 0; i < toyHangingPoints.size(); ++i) {
        const Ref<GameObject> point = toyHangingPoints[i];
        // The template's own place hangs it below its point.
        const Ref<FurRopeToy> toy = toyPref.Instantiate(point).GetComponent<FurRopeToy>();
        // Both tables wrap round: point 2 gets kind 2 flipped, and a fifth point would get kind 1
        // unflipped, as point 0 does. The kind must be a valid place in toySkelDataAssets, or at()
        // throws.
        const size_t kind = static_cast<size_t>(_toyIndex.at(i % _toyIndex.size()));
        toy->InitToy(this, toySkelDataAssets.at(kind), point, _isFlips.at(i % _isFlips.size()));
        _ropeToyList.push_back(toy);
    }
}

void FurToyRopeController::InitToyRope() {
    constexpr float kHangY = 4.8f;
    // A tap counts only once the gauge is in.
    gauge->GaugeIn({this, [this] { SetToysTouch(true); }});
    PlaySound("fur_8_toy_apepar");
    Tweens::LocalMoveY(toyBundle, kHangY, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        ActiveTouchGuide(true);
    });
}

void FurToyRopeController::ActiveTouchGuide(bool active) {
    // Stopped even when switching on, so that a second call does not leave two hint loops running.
    _touchGuideCor.Stop();
    if (active) {
        _touchGuideCor = StartRoutine(CPlayTouchGuide());
        return;
    }
    for (const Ref<FurRopeToy>& toy : _ropeToyList) toy->StopTouchGuide();
}

Routine FurToyRopeController::CPlayTouchGuide() {
    constexpr float kHintPause = 3;
    while (!_ropeToyList.empty()) {
        co_await Seconds(kHintPause);
        Random::Pick(_ropeToyList)->PlayTouchGuide();
    }
}

void FurToyRopeController::SetToysTouch(bool active) {
    for (const Ref<FurRopeToy>& toy : _ropeToyList) toy->SetActiveTouch(active);
}

void FurToyRopeController::JumpRoutine(Vec2 jumpPos, Ref<GameObject> toyTransform) {
    ActiveTouchGuide(false);
    StartRoutine(CJumpRoutine(jumpPos, toyTransform));
}

Routine FurToyRopeController::CJumpRoutine(Vec2 jumpPos, Ref<GameObject> toyTransform) {
    gauge->FillGauge(1, {this, [this](int value) {
                             if (value == Gauge::kFull) gauge->GaugeOut();
                         }});
    SetToysTouch(false);
    const Callback<bool> goOn{this, [this](bool) {
                                  ActiveTouchGuide(true);
                                  SetToysTouch(true);
                              }};
    // The share is read after FillGauge and passed by value; at 1 or more the rabbit ends the
    // scene and does not call goOn, so the toys stay locked. The await covers the jump up, not the
    // way home.
    co_await rabbit->JumpToToy(jumpPos, toyTransform, goOn, gauge->GaugePercent());
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_03_ToyRope
