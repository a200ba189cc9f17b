#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

// Escape is also the back key of a phone or tablet.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End, Space };

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// Screen points are in pixels, from the bottom left.
struct Touch {
    // The same from the finger's first frame to its last; the lowest free number from 0.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// The left button and the wheel. In a frame the button goes down (and is held), is held, or goes up; never two.
struct Mouse {
    Vec2 position;
    Vec2 delta;
    // Notches turned in this frame; y is positive away from the player.
    Vec2 wheel;
    bool wentDown = false;
    bool held = false;
    bool wentUp = false;
    // With wentUp: the window lost the player, who did not let go.
    bool cancelled = false;
    // The right button presses nothing; it can only be asked about.
    bool rightHeld = false;
};

// What the player does in this frame. Only one kind of pointer is at work at a time.
namespace Input {

inline constexpr int kMouseId = -1;

// The mouse was the last pointer used.
bool IsMousePresent();
const Mouse& GetMouse();
const std::vector<Touch>& Touches();
// For code that treats both alike: the touches, or the mouse as finger kMouseId from its press to its release.
const std::vector<Touch>& Pointers();
// Where the mouse or the first finger is, or last was.
Vec2 PointerPosition();

bool KeyWentDown(Key key);
bool KeyWentUp(Key key);
// As KeyWentDown, and again while the held key repeats.
bool KeyTyped(Key key);
// UTF-8.
const std::string& TypedText();
// An input field asks for the on-screen keyboard or the input method while it has the focus.
void SetTextWanted(bool wanted);
bool IsTextWanted();

// When off, a finger that comes down beside another is never reported. It is on at first.
void SetMultiTouch(bool enabled);
bool IsMultiTouch();

// The one way in, for the window, the playtest and tests. The next step takes the events in order, but leaves for
// the step after whatever would hide an earlier one, so that even the shortest tap has its press and its release.
void PostMouseMove(Vec2 point);
void PostMouseButton(bool down, Vec2 point);
void PostRightButton(bool down);
void PostMouseWheel(Vec2 notches);
// The device's own number for the finger.
void PostTouch(std::int64_t finger, TouchPhase phase, Vec2 point);
void PostKeyDown(Key key, bool isRepeat = false);
void PostKeyUp(Key key);
// Down and up.
void PostKey(Key key, bool isRepeat = false);
void PostText(std::string text);
// Ends every press as cancelled.
void PostCancel();

}  // namespace Input
}  // namespace Engine
