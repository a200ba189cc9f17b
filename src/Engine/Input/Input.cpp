/*
 * Queues posted events as functions and applies them in the Input phase of a step, so that the
 * rest of the step sees one settled picture. An event that answers false stays at the front and
 * holds back those behind it, which keeps their order. A step clears what lasted one frame,
 * applies the queue and then derives the pointers from the touches and the mouse. The queries read
 * this state from the current world.
 */
#include "Engine/Input/Input.h"

#include <deque>
#include <map>
#include <set>

#include "Engine/Core/World.h"

namespace Engine::Input {
namespace {

class InputSystem : public System {
public:
    // An event applies itself, or answers false to wait for the next frame.
    using PostedEvent = std::function<bool(InputSystem&)>;

    void Step(Phase phase) override {
        if (phase != Phase::Input) return;
        // Must come before the queue: waiting events test last frame's flags and would otherwise
        // wait for good.
        ForgetLastFrame();
        while (!queue.empty() && queue.front()(*this)) queue.pop_front();
        ListPointers();
    }

    bool MoveMouse(Vec2 point) {
        // True here means dropped, not applied: the mouse is ignored while touches are listed.
        if (!touches.empty() || point == mouse.position) return true;
        // Keeps the position of a press or release as it was until the frame has been seen.
        if (mouse.wentDown || mouse.wentUp) return false;
        mousePresent = true;
        mouse.delta += point - mouse.position;
        mouse.position = point;
        return true;
    }

    bool PressMouse(bool down, Vec2 point) {
        // A second press, or a release with nothing held, changes nothing and is dropped.
        if (down == mouse.held) return true;
        // Fingers keep the mouse out, but one that has just left only delays it.
        if (!touches.empty()) return !std::ranges::all_of(touches, &Touch::IsOver);
        if (mouse.wentDown || mouse.wentUp) return false;
        // Cannot be put off here, as the checks above have ruled out what would make it wait.
        MoveMouse(point);
        // A release at a new point takes two frames: the first shows the move, the second finds no
        // delta left and lets go. A drag thus reaches its last point before it ends.
        if (!down && mouse.delta != Vec2()) return false;
        mousePresent = true;
        // The jump to the point of the press is no drag, so its delta is dropped.
        mouse.delta = {};
        mouse.held = mouse.wentDown = down;
        mouse.wentUp = !down;
        return true;
    }

    bool BeginTouch(std::int64_t finger, Vec2 point) {
        // Waits until a release just made has been shown for its frame, so the old press and the
        // new touch do not overlap.
        if (mouse.wentUp || std::ranges::any_of(touches, &Touch::IsOver)) return false;
        // A finger dropped here gets no entry in _fingerIds, so its later moves and its end are
        // ignored too.
        if (mouse.held || _fingerIds.contains(finger) || (!multiTouch && !touches.empty())) return true;
        // With touches 0 and 2 listed, the new one becomes 1.
        int id = 0;
        while (FindTouch(id) != touches.end()) ++id;
        _fingerIds[finger] = id;
        touches.push_back({.fingerId = id, .position = point});
        mousePresent = false;
        return true;
    }

    bool ContinueTouch(std::int64_t finger, TouchPhase phase, Vec2 point) {
        const auto known = _fingerIds.find(finger);
        if (known == _fingerIds.end()) return true;
        Touch& touch = *FindTouch(known->second);
        // The first frame of a touch stays Began; moves and the end wait for the next.
        if (touch.phase == TouchPhase::Began) return false;
        if (point != touch.position) {
            // Several moves in one frame add up to one delta.
            touch.delta += point - touch.position;
            touch.position = point;
            touch.phase = TouchPhase::Moved;
        }
        if (phase != TouchPhase::Ended && phase != TouchPhase::Cancelled) return true;
        // As with the mouse, a move is shown first. The same event runs again in the next frame,
        // when the phase is back to Stationary, and then ends the touch.
        if (touch.phase == TouchPhase::Moved) return false;
        touch.phase = phase;
        _fingerIds.erase(known);
        return true;
    }

    bool Cancel() {
        // A press made in this frame must be seen before it is cancelled.
        if (mouse.wentDown || std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
        if (std::exchange(mouse.held, false)) mouse.wentUp = mouse.cancelled = true;
        // Taking the whole map leaves no finger known, so late events from these fingers are
        // ignored.
        for (const auto& [finger, id] : std::exchange(_fingerIds, {})) FindTouch(id)->phase = TouchPhase::Cancelled;
        return true;
    }

    bool TypeKey(Key key, bool isRepeat) {
        // One key at a time, and not beside text, keeps the typing order: "a", Backspace, "b" take
        // three frames.
        if (!keysTyped.empty() || !text.empty()) return false;
        keysTyped.insert(key);
        if (!isRepeat) keysDown.insert(key);
        return true;
    }

    std::deque<PostedEvent> queue;
    Mouse mouse;
    std::vector<Touch> touches;
    std::vector<Touch> pointers;
    Vec2 pointerPosition;
    std::set<Key> keysDown;
    std::set<Key> keysUp;
    std::set<Key> keysTyped;
    std::string text;
    bool mousePresent = true;
    bool multiTouch = true;
    bool textWanted = false;

private:
    std::vector<Touch>::iterator FindTouch(int id) { return std::ranges::find(touches, id, &Touch::fingerId); }

    void ForgetLastFrame() {
        // Position and held buttons carry over; deltas, wheel and the one-frame flags start
        // afresh.
        mouse = {.position = mouse.position, .held = mouse.held, .rightHeld = mouse.rightHeld};
        // Touches that ended have been listed for one frame by now, and their ids become free.
        std::erase_if(touches, std::mem_fn(&Touch::IsOver));
        for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}};
        keysDown.clear();
        keysUp.clear();
        keysTyped.clear();
        text.clear();
    }

    TouchPhase MousePhase() const {
        // A press or release outranks movement.
        if (mouse.wentDown) return TouchPhase::Began;
        if (mouse.wentUp) return mouse.cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
        return mouse.delta == Vec2() ? TouchPhase::Stationary : TouchPhase::Moved;
    }

    void ListPointers() {
        pointers = touches;
        // In the frame of its release the mouse is no longer held but must still be listed, or its
        // end would go unseen.
        if (mouse.held || mouse.wentUp) pointers.push_back({kMouseId, MousePhase(), mouse.position, mouse.delta});
        if (mousePresent) pointerPosition = mouse.position;
        // Once the fingers are gone, the last one's place remains until the mouse is used, as a
        // touch clears mousePresent.
        if (!touches.empty()) pointerPosition = touches.front().position;
    }

    // From the device's number to the id of a touch still down. An entry goes when its touch is
    // marked over, before the touch leaves the list, so a mapped id can be found there.
    std::map<std::int64_t, int> _fingerIds;
};

InputSystem& State() { return World::Get<InputSystem>(); }
void Post(InputSystem::PostedEvent event) { State().queue.push_back(std::move(event)); }

}  // namespace

bool IsMousePresent() { return State().mousePresent; }
const Mouse& GetMouse() { return State().mouse; }
const std::vector<Touch>& Touches() { return State().touches; }
const std::vector<Touch>& Pointers() { return State().pointers; }
Vec2 PointerPosition() { return State().pointerPosition; }
bool KeyWentDown(Key key) { return State().keysDown.contains(key); }
bool KeyWentUp(Key key) { return State().keysUp.contains(key); }
bool KeyTyped(Key key) { return State().keysTyped.contains(key); }
const std::string& TypedText() { return State().text; }
void SetTextWanted(bool wanted) { State().textWanted = wanted; }
bool IsTextWanted() { return State().textWanted; }
void SetMultiTouch(bool enabled) { State().multiTouch = enabled; }
bool IsMultiTouch() { return State().multiTouch; }

void PostMouseMove(Vec2 point) {
    Post([=](InputSystem& input) { return input.MoveMouse(point); });
}

void PostMouseButton(bool down, Vec2 point) {
    Post([=](InputSystem& input) { return input.PressMouse(down, point); });
}

void PostRightButton(bool down) {
    Post([=](InputSystem& input) {
        // Does not wait, so a press and release in the same frame leave just the last state.
        input.mouse.rightHeld = down;
        return true;
    });
}

void PostMouseWheel(Vec2 notches) {
    Post([=](InputSystem& input) {
        input.mouse.wheel += notches;
        return true;
    });
}

void PostTouch(std::int64_t finger, TouchPhase phase, Vec2 point) {
    Post([=](InputSystem& input) {
        return phase == TouchPhase::Began ? input.BeginTouch(finger, point) : input.ContinueTouch(finger, phase, point);
    });
}

void PostKeyDown(Key key, bool isRepeat) {
    Post([=](InputSystem& input) { return input.TypeKey(key, isRepeat); });
}

void PostKeyUp(Key key) {
    // The insertion fails if the key already went up in this frame, so a second release waits.
    Post([=](InputSystem& input) { return input.keysUp.insert(key).second; });
}

void PostKey(Key key, bool isRepeat) {
    PostKeyDown(key, isRepeat);
    if (!isRepeat) PostKeyUp(key);
}

void PostText(std::string text) {
    Post([text = std::move(text)](InputSystem& input) {
        // Text waits for the frame after a key, but joins other text: "a" and "b" give "ab".
        if (!input.keysTyped.empty()) return false;
        input.text += text;
        return true;
    });
}

void PostCancel() { Post(&InputSystem::Cancel); }

}  // namespace Engine::Input
