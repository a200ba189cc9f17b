/*
 * Holds the settings of a button, its three events and the state of a press. The pointer handlers
 * keep _isEnter and _isPressed, and the two SetScale methods turn a press or its end into a Resize
 * by a factor. OnComplete is public, so a button can be completed without a pointer.
 */
#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/UiImage.h"
#include "Module/Core/Scripts/UIButtonState.h"

namespace Brelo::Module::Core {

// The button of every screen: it clicks, shrinks while pressed and refuses presses that come too fast.
class CustomUIButton : public UIButtonState {
public:
    static constexpr float INACTIVE_SIZE = 1;
    static constexpr float ACTIVE_SIZE = 0.8f;
    static constexpr float SCALING_DURATION = 0.3f;

    static void Describe(Fields<CustomUIButton>& fields);

    void OnLoaded() override;
    void OnCreate() override;
    // Switching the object on again lets a `once` button complete one more time.
    void OnEnable() override { PlayedOnce = false; }
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    void OnComplete();
    void SetScaleAcitve() { Resize(activeSize); }
    void SetScaleInActive(const Action& endCallback = {});
    void PlayInstanceSound();

    // The object's own image unless given.
    Ref<UiImage> scaleTarget;
    Ref<AudioSource> audioSource;
    bool isBasedScale = true;
    bool once = false;
    // While false, all four pointer handlers do nothing; OnComplete does not look at it.
    bool Interactouble = true;
    float inactiveSize = INACTIVE_SIZE;
    float activeSize = ACTIVE_SIZE;
    Event<> onPress;
    Event<> onRelease;
    Event<> onComplete;
    bool PlayedOnce = false;
    int pressAllowElapsedMilliSec = 1000;

private:
    void Resize(float factor);

    bool _isPressed = true;
    bool _isEnter = true;
    // Empty until the first press, which is therefore never refused.
    std::optional<double> _lastPressTime;
    Vec2 _originTargetSize;
    Vec2 _originTargetScale;
    Vec2 _originTargetPivot;
    Tween _resizing;
};

}  // namespace Brelo::Module::Core
