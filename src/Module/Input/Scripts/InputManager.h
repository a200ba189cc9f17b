#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/BoxCollider.h"
#include "Module/Input/Scripts/UserInput.h"

namespace Brelo::Module::Input {

// Turns the mouse or a finger into presses, drags and releases of the topmost UserInput under it, one at a time.
class InputManager : public Core::PersistentSingleton<InputManager> {
public:
    enum class ETouchType { None, UserInput, UI };
    enum class State { None, Mouse, Touch };

    // Wider screens are letterboxed, and dragged targets keep out of the bars.
    static constexpr float MaxScreenRatio = 2.16666f;

    void OnUpdate() override;
    void OnAppPause(bool paused) override;

    // Ends the press as if the finger had been lifted. Does nothing more when called from a release listener.
    void InputRelease();

    void Add(UserInput& target);
    // A pressed target is dropped without its release event.
    void Remove(UserInput& target);
    // Highest drawing order first.
    void SortByZOrder();
    void Sort(const std::function<bool(const UserInput&, const UserInput&)>& comesFirst);
    void CleanNullTargets();

    // The mouse, or the finger that drives the target.
    Vec2 GetInputWorldPosition();
    Vec2 GetInputWorldPosition2d() { return GetInputWorldPosition(); }
    State GetState() const;
    void SetTargetOffset(Vec2 offset) { _targetOffset = offset; }
    Ref<Camera> MainCamera();

    // What a press there would pick, unless a control is in the way.
    Ref<UserInput> TargetAt(Vec2 point);
    Ref<UserInput> CurrentTarget() const { return _inputTarget; }
    const std::vector<Ref<UserInput>>& Targets() const { return _inputTargetList; }

    // While set, and for as long as the box lives, targets stay inside it instead of inside the screen.
    Ref<BoxCollider> MovableBoundary;
    Event<ETouchType, Vec2> OnTouchStartEvent;
    bool Pause = false;

private:
    static constexpr int kNoFinger = -1;

    void UpdateMouse();
    void UpdateTouches();
    void Press(Vec2 point, bool isOverUI, int finger);
    void Drag(Vec2 point);
    void LogWhatIsInView();
    Vec2 ToWorld(Vec2 screenPoint) { return MainCamera() ? MainCamera()->ScreenToWorld(screenPoint) : Vec2(); }

    std::vector<Ref<UserInput>> _inputTargetList;
    Ref<UserInput> _inputTarget;
    int _targetFingerID = kNoFinger;
    Vec2 _prevInputPosition;
    Vec2 _targetOffset;
    Ref<Camera> _mainCamera;
    bool _releasing = false;
};

}  // namespace Brelo::Module::Input
