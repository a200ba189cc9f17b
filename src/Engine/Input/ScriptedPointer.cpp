/*
 * Turns presses, moves and releases into Input posts for finger 0 or the left button, remembering
 * the last point for the release.
 */
#include "Engine/Input/ScriptedPointer.h"

namespace Engine {

void ScriptedPointer::Press(Vec2 point) {
    // Without this, a second press while down would be dropped by Input.
    Release();
    _isDown = true;
    _position = point;
    _isFinger ? Input::PostTouch(0, TouchPhase::Began, point) : Input::PostMouseButton(true, point);
}

void ScriptedPointer::MoveTo(Vec2 point) {
    if (!_isDown) return;
    _position = point;
    _isFinger ? Input::PostTouch(0, TouchPhase::Moved, point) : Input::PostMouseMove(point);
}

void ScriptedPointer::Release() {
    if (!std::exchange(_isDown, false)) return;
    _isFinger ? Input::PostTouch(0, TouchPhase::Ended, _position) : Input::PostMouseButton(false, _position);
}

}  // namespace Engine
