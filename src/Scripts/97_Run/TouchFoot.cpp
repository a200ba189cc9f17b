/*
 * Moves one footprint along at the belt's speed and removes it on a tap, past the right edge or at
 * the end of the game. Taps are reported to the spawner, except the tutorial's.
 */
#include "Scripts/97_Run/TouchFoot.h"

#include "Scripts/97_Run/ConveyorFootSpawner.h"

namespace Pomuru_Vetaria::Scripts::_97_Run {

REGISTER_COMPONENT(TouchFoot);

void TouchFoot::OnCreate() {
    _footSr = GetComponent<SpriteRenderer>();
    _footInput = GetComponent<UserInput>();
    _footInput->onPress.Add(this, &TouchFoot::OnPressFoot);
    // Its own width is added, so a wider footprint travels further before it is removed.
    _destroyX = RealSize().x + 3;
}

void TouchFoot::InitFoot(Ref<ConveyorFootSpawner> spawner, bool canTouch) {
    _footSpawner = spawner;
    _footInput->SetEnabled(canTouch);
}

void TouchFoot::OnUpdate() {
    constexpr double kGlowPerSecond = 5, kFullGlow = 3;
    if (_footSpawner->bEnd) return Burst();
    if (Position().x >= _destroyX) return Object().Destroy();
    SetPosition(Position() + kRight * _footSpawner->speedValue * Time::Delta());
    // The remainder runs from -3 to 3, so its absolute value rises and falls evenly between 0 and
    // 3 every 1.2 seconds: at 0.6 seconds it is 3, at 0.9 it is 1.5.
    if (_playGuide)
        _footSr->material.SetFloat("_Intensity", std::abs(std::remainder(kGlowPerSecond * Time::Now(), 2 * kFullGlow)));
}

void TouchFoot::PlayTouchGuide() {
    PlaySound("rehabilitation_1_footprint_guide");
    _playGuide = true;
}

void TouchFoot::OnPressFoot() {
    if (_footSpawner->bEnd) return;
    Burst();
    _footSpawner->ComboUpdate();
}

void TouchFoot::TutoTouchFoot() {
    PlaySound("rehabilitation_1_footprint_select");
    Burst();
}

void TouchFoot::Burst() {
    _playGuide = false;
    SpawnParticle(kFootBurst, Position());
    Object().Destroy();
}

}  // namespace Pomuru_Vetaria::Scripts::_97_Run
