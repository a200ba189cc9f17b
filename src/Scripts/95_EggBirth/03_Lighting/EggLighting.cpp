/*
 * Lets a lamp be pulled down and lights it once it is low enough. The input stays off until the
 * activity enables it, after the lamps have come in. A drag past the mark leads to
 * CompleteLighting, which ends the touch and reports to the activity when the lamp has settled.
 */
#include "Scripts/95_EggBirth/03_Lighting/EggLighting.h"

#include "Scripts/95_EggBirth/EggBirthActivity.h"

namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_03_Lighting {

REGISTER_COMPONENT(EggLighting);

void EggLighting::Describe(Fields<EggLighting>&) {}

void EggLighting::OnCreate() {
    _lightingSkelAnim = GetComponent<SkeletonAnimation>();
    if (!_lightingSkelAnim) _lightingSkelAnim = GetComponentInChildren<SkeletonAnimation>();
    _lightingInput = GetComponent<UserInput>();
    _lightingInput->onPress.Add(this, &EggLighting::OnPress);
    _lightingInput->onRelease.Add(this, &EggLighting::OnRelease);
    _lightingInput->onDrag.Add(this, &EggLighting::OnDrag);
    _lightingInput->useClick = _lightingInput->useDrag = true;
    _lightingInput->boundraryScreen = false;
    _lightingInput->allowXAxis = _lightingInput->allowLeft = _lightingInput->allowRight = false;
    _lightingInput->allowUp = false;
    _lightingInput->allowYAxis = _lightingInput->allowDown = true;
    _lightingInput->SetEnabled(false);
}

void EggLighting::OnFirstFrame() { _eggBirth = CurrentActivity<EggBirthActivity>(); }

Tween EggLighting::InScene() { return Tweens::MoveY(this, _startY, 0.7f).SetEase(Ease::OutBack); }

void EggLighting::OnOffDragGuide(bool on) {
    // The old guide goes first in both cases, so a lamp has one guide sequence at most.
    _dragGuideSeq.Kill();
    if (on) _dragGuideSeq = UISetter::SetDragGuideSeq(this, 0.f, false, true, "birth_7_light_guide", 0.3f, 0.6f);
}

void EggLighting::OnPress(UserInput&) {
    PlaySound("birth_7_light_select");
    SetLocalScale(Vec2(1.1f));
    _eggBirth->ControlLightingGuide(false);
}

void EggLighting::OnRelease(UserInput&) {
    SetLocalScale(Vec2(1));
    // A finished lamp leaves the hint alone; CountCompleteLighting brings it back for the lamps
    // that remain.
    if (!_isEnd) _eggBirth->ControlLightingGuide(true);
}

void EggLighting::OnDrag(UserInput&) {
    // The lamp starts at 3.35: at 2 nothing happens yet, at 1.5 or lower it is done.
    if (_isEnd || Position().y > _targetY) return;
    CompleteLighting();
}

void EggLighting::CompleteLighting() {
    // Set before EndPress, so a release that follows already finds the lamp finished.
    _isEnd = true;
    EndPress();
    SetTouchActive(false);
    Tweens::MoveY(this, _endY, 0.5f).OnComplete(this, [this] {
        PlaySound("birth_7_light_on");
        _lightingSkelAnim->Play("on");
        _eggBirth->CountCompleteLighting(*this);
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_03_Lighting
