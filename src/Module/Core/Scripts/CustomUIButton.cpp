/*
 * Turns pointer events into onPress, onRelease and onComplete, and resizes a target image along
 * the way. An accepted press sets _isPressed and resizes to activeSize; letting go raises
 * onRelease and, if the pointer is still on the button, onComplete, then resizes back. OnCreate
 * records the target's size, scale and pivot, and Resize works from these and not from the present
 * values, so quick presses do not add up.
 */
#include "Module/Core/Scripts/CustomUIButton.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/UiTweens.h"

namespace Brelo::Module::Core {

REGISTER_COMPONENT(CustomUIButton);

void CustomUIButton::Describe(Fields<CustomUIButton>& fields) {
    fields.Optional("scaleTarget", &CustomUIButton::scaleTarget)
        .Optional("isBasedScale", &CustomUIButton::isBasedScale)
        .Optional("once", &CustomUIButton::once)
        .Optional("Interactouble", &CustomUIButton::Interactouble)
        .Optional("inactiveSize", &CustomUIButton::inactiveSize)
        .Optional("activeSize", &CustomUIButton::activeSize)
        .Optional("onPress", &CustomUIButton::onPress)
        .Optional("onRelease", &CustomUIButton::onRelease)
        .Optional("onComplete", &CustomUIButton::onComplete)
        .Optional("pressAllowElapsedMilliSec", &CustomUIButton::pressAllowElapsedMilliSec);
}

void CustomUIButton::OnLoaded() {
    if (!scaleTarget) scaleTarget = GetComponent<UiImage>();
    if (!scaleTarget) throw std::logic_error("needs a scaleTarget, or an Image beside it");
}

void CustomUIButton::OnCreate() {
    _originTargetSize = scaleTarget->RectTr().Size();
    _originTargetScale = scaleTarget->LocalScale();
    _originTargetPivot = scaleTarget->RectTr().Pivot();
}

void CustomUIButton::OnPointerEnter(const PointerEvent&) {
    if (Interactouble) _isEnter = true;
}

void CustomUIButton::OnPointerExit(const PointerEvent&) {
    if (!Interactouble) return;
    _isEnter = false;
    // _isPressed stays set, so a pointer that comes back before letting go can still complete the
    // button.
    if (_isPressed) SetScaleInActive();
}

void CustomUIButton::OnPointerDown(const PointerEvent&) {
    if (!Interactouble) return;
    const long elapsed = _lastPressTime ? std::lround((Time::UnscaledNow() - *_lastPressTime) * 1000) : 0;
    // A refused press leaves _lastPressTime alone, so tapping on does not lengthen the wait: with
    // a limit of 1000, presses at 0, 600 and 1100 ms are accepted, refused and accepted.
    if (_lastPressTime && elapsed < pressAllowElapsedMilliSec) return Log::Debug("연타하지마세요");
    if (!_lastPressTime || elapsed > pressAllowElapsedMilliSec) _lastPressTime = Time::UnscaledNow();

    PlayInstanceSound();
    onPress();
    _isPressed = true;
    if (_isEnter) SetScaleAcitve();
}

void CustomUIButton::OnPointerUp(const PointerEvent&) {
    if (!Interactouble) return;
    onRelease();
    if (_isEnter && _isPressed) SetScaleInActive({this, &CustomUIButton::OnComplete});
    _isPressed = false;
}

void CustomUIButton::OnComplete() {
    // The first call finds PlayedOnce false and sets it; later ones stop here until OnEnable
    // clears it.
    if (once && std::exchange(PlayedOnce, true)) return;
    onComplete();
}

void CustomUIButton::SetScaleInActive(const Action& endCallback) {
    // Runs before the resize begins, so onComplete does not wait for the animation to end.
    endCallback();
    Resize(inactiveSize);
}

void CustomUIButton::Resize(float factor) {
    // Otherwise the end of a shrink would restore the pivot in the middle of the growing back.
    _resizing.Kill();
    RectTransform& rect = scaleTarget->RectTr();
    if (!isBasedScale) {
        // This way changes the size and leaves scale and pivot alone: 200 by 100 at a factor of
        // 0.8 becomes 160 by 80.
        _resizing = Tweens::Size(rect, _originTargetSize * factor, SCALING_DURATION);
        return;
    }
    // Scaling works about the pivot, so it is moved to the middle for the image to shrink evenly
    // from all sides.
    rect.SetPivotInPlace({0.5f, 0.5f});
    _resizing = Tweens::Scale(rect, _originTargetScale * factor, SCALING_DURATION).OnComplete(this, [this, factor] {
        // Changing the pivot in place is only undone exactly at the scale it was made at.
        if (factor == inactiveSize) scaleTarget->RectTr().SetPivotInPlace(_originTargetPivot);
    });
}

void CustomUIButton::PlayInstanceSound() {
    const Asset<AudioClip> clip = AudioClip::Find("PopupResources/Sound/DefaultButton");
    if (!clip) return;
    audioSource = GameObject::Create("CustomUI Button Instance SoundSource").AddComponent<AudioSource>();
    audioSource->clip = clip;
    audioSource->Play();
    // The lambda holds its own reference, because the next press puts a new source into
    // audioSource. A clip of 0.5 seconds has its object destroyed after 1.5.
    audioSource->After(clip->Length() + 1, [source = audioSource] { source->Object().Destroy(); });
}

}  // namespace Brelo::Module::Core
