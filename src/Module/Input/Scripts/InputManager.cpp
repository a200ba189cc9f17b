/*
 * Polls the mouse or the touches on each update and turns them into press, drag and release events
 * for one UserInput at a time. Press finds the target and stores it with its finger and grab
 * offset, Drag moves it, and InputRelease notifies it and clears the state. The target list is
 * searched front to back, so its order decides which of two overlapping targets wins. Targets join
 * and leave through Add and Remove.
 */
#include "Module/Input/Scripts/InputManager.h"

#include <unordered_set>

#include "Engine/Graphics/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Module/Input/Scripts/Util.h"

namespace Brelo::Module::Input {

void InputManager::OnUpdate() {
    // While paused, a press in progress is ended and new input is ignored.
    if (Pause) return InputRelease();
    if (Engine::Input::IsMousePresent()) {
        UpdateMouse();
    } else {
        UpdateTouches();
    }
    // Checked after the pointer, so Escape also ends a press begun in this same frame.
    if (Engine::Input::KeyWentDown(Key::Escape)) InputRelease();
    LogWhatIsInView();
}

// Four times a second, at debug level, the window's box of each collider in view, by its object's path, and whether a
// press there would take it, so that a script playing the real game can find what the child would reach for.
void InputManager::LogWhatIsInView() {
    constexpr int kEveryFrames = 15;
    if (Time::Frame() % kEveryFrames != 0 || !MainCamera()) return;
    std::unordered_set<const Collider*> touchable;
    for (const Ref<UserInput>& target : _inputTargetList) {
        if (target && (target->useClick || target->useDrag) && target->Interactable()) {
            touchable.insert(target->touchCollider.Get());
        }
    }
    const Rect view = MainCamera()->View();
    std::string seen;
    for (const Ref<Collider>& collider : Physics::Running()) {
        const Rect box = collider->Bounds();
        if (!box.Overlaps(view)) continue;
        const Vec2 low = MainCamera()->WorldToScreen(box.min), high = MainCamera()->WorldToScreen(box.max);
        // An entry gives the centre, then the width and height. The subtraction turns y over: on a
        // screen 1080 high, a box from 200 to 400 has its centre at 300 and is logged at 780.
        seen += fmt::format("; {} {:.0f} {:.0f} {:.0f} {:.0f}{}", collider->Object().Path(), (low.x + high.x) / 2,
                            Screen::Height() - (low.y + high.y) / 2, std::abs(high.x - low.x), std::abs(high.y - low.y),
                            touchable.contains(collider.Get()) ? " touch" : "");
    }
    Log::Debug("in view{}", seen);
}

void InputManager::OnAppPause(bool paused) {
    if (paused) InputRelease();
}

void InputManager::UpdateMouse() {
    const Mouse& mouse = Engine::Input::GetMouse();
    if (mouse.wentDown) {
        Press(ToWorld(mouse.position), Util::IsMouseOverUI(), kNoFinger);
    } else if (mouse.held) {
        Drag(ToWorld(mouse.position));
    } else if (mouse.wentUp) {
        InputRelease();
    }
}

void InputManager::UpdateTouches() {
    const std::vector<Touch>& touches = Engine::Input::Touches();
    if (touches.empty()) _targetFingerID = kNoFinger;
    for (size_t i = 0; i < touches.size(); ++i) {
        const Touch& touch = touches[i];
        // A finger that hits no target leaves _targetFingerID unset, so a later finger can still
        // press. Once a finger has a target, the others are ignored until it is released.
        if (touch.phase == TouchPhase::Began && _targetFingerID == kNoFinger) {
            Press(ToWorld(touch.position), Util::IsTouchOverUI(i), touch.fingerId);
        } else if (touch.fingerId == _targetFingerID) {
            if (touch.phase == TouchPhase::Moved) Drag(ToWorld(touch.position));
            if (touch.IsOver()) InputRelease();
        }
    }
}

Ref<UserInput> InputManager::TargetAt(Vec2 point) {
    // Cleaning also fills in the touchCollider of the targets that remain, which the loop
    // dereferences.
    CleanNullTargets();
    for (const Ref<UserInput>& target : _inputTargetList) {
        const bool listens = (target->useClick || target->useDrag) && target->Interactable();
        if (listens && target->touchCollider->Contains(point)) return target;
    }
    return nullptr;
}

void InputManager::Press(Vec2 point, bool isOverUI, int finger) {
    if (!MainCamera()) return;
    if (isOverUI) return OnTouchStartEvent(ETouchType::UI, point);
    // The bars of a letterboxed window show nothing, though what waits beyond the view's edges lies under them.
    const Ref<UserInput> target = MainCamera()->View().Contains(point) ? TargetAt(point) : nullptr;
    if (!target) return OnTouchStartEvent(ETouchType::None, point);

    _inputTarget = target;
    _targetFingerID = finger;  // Before the listeners, which may ask where the finger is.
    _prevInputPosition = point;
    // Keeps the grabbed spot under the pointer: a target at x 2 pressed at 1.5 gets 0.5, so
    // dragging to 3 asks for 3.5. It is set before onPress, so a listener may replace it through
    // SetTargetOffset.
    _targetOffset = target->Position() - point;
    target->IsClicked = true;
    if (finger == kNoFinger) target->IsEnter = true;
    target->onPress(*target);
    OnTouchStartEvent(ETouchType::UserInput, point);
}

void InputManager::Drag(Vec2 point) {
    constexpr float kLeastSquaredMove = 9.9999994e-11f;
    const Ref<UserInput> target = _inputTarget;
    if (!target || !target->Interactable() || !target->useDrag) return;
    const Vec2 move = point - std::exchange(_prevInputPosition, point);
    // The limit is on the squared length, so moves under about 0.00001 units are dropped.
    if (dot(move, move) < kLeastSquaredMove) return;
    target->Move(point + _targetOffset);
    target->onDrag(*target);
}

void InputManager::InputRelease() {
    // _inputTarget is still set while onRelease runs, so without this a listener calling
    // InputRelease would recurse.
    if (_releasing) return;
    if (const Ref<UserInput> target = _inputTarget) {
        target->IsClicked = false;
        // Must come before the finger is cleared below, because GetInputWorldPosition looks it up.
        // The answer holds while the listeners run and is then reset.
        target->IsEnter = target->TouchCollider() && target->touchCollider->Contains(GetInputWorldPosition());
        _releasing = true;
        target->onRelease(*target);
        _releasing = false;
        target->IsEnter = false;
    }
    _inputTarget = nullptr;
    _targetFingerID = kNoFinger;
}

void InputManager::Add(UserInput& target) {
    // OnEnable and SetInteractable can both add the same target, so a second entry is refused.
    if (std::ranges::count(_inputTargetList, &target, &Ref<UserInput>::Get) > 0) return;
    _inputTargetList.push_back(target);
    // This also replaces an order set earlier through Sort.
    SortByZOrder();
}

void InputManager::Remove(UserInput& target) {
    std::erase_if(_inputTargetList, [&](const Ref<UserInput>& listed) { return listed == &target; });
    // For the pressed target, _targetFingerID is left as it is, so another finger cannot press
    // until this one is released.
    if (_inputTarget != &target) return;
    _inputTarget = nullptr;
    target.IsClicked = false;
}

void InputManager::SortByZOrder() {
    CleanNullTargets();
    // Finding an order walks the target's children, so it is done once for each.
    std::unordered_map<const UserInput*, int> orders;
    for (const Ref<UserInput>& target : _inputTargetList) orders[target] = target->GetZOrder();
    // The sort is stable, so targets of equal order keep their places and a newcomer goes behind
    // them.
    std::ranges::stable_sort(_inputTargetList, std::greater(), [&](const UserInput* target) { return orders[target]; });
}

void InputManager::Sort(const std::function<bool(const UserInput&, const UserInput&)>& comesFirst) {
    // The projection dereferences the entries, so dead ones must be gone first.
    CleanNullTargets();
    std::ranges::stable_sort(_inputTargetList, comesFirst, &Ref<UserInput>::operator*);
}

void InputManager::CleanNullTargets() {
    std::erase_if(_inputTargetList, [](const Ref<UserInput>& target) { return !target || !target->TouchCollider(); });
}

Vec2 InputManager::GetInputWorldPosition() {
    if (Engine::Input::IsMousePresent()) return ToWorld(Engine::Input::GetMouse().position);
    for (const Touch& touch : Engine::Input::Touches()) {
        if (touch.fingerId == _targetFingerID) return ToWorld(touch.position);
    }
    // Reached when no touch carries the target's finger, as when nothing is pressed. The caller
    // gets the origin, which looks like any real point.
    Log::Warning("Touch Input 상태가 아닌데 터치좌표 호출함수가 실행되었음. return Vector3.zero");
    return {};
}

InputManager::State InputManager::GetState() const {
    if (Engine::Input::IsMousePresent()) return State::Mouse;
    return Engine::Input::Touches().empty() ? State::None : State::Touch;
}

Ref<Camera> InputManager::MainCamera() {
    // The cached camera is looked up again once it is gone or has stopped running.
    if (!_mainCamera || !_mainCamera->IsRunning()) _mainCamera = Camera::Main();
    return _mainCamera;
}

}  // namespace Brelo::Module::Input
