#pragma once

#include "Engine/Input/Input.h"

namespace Engine {

// Posts the events of a mouse or of one finger, for tests and the playtest. Points are screen points.
class ScriptedPointer {
public:
    explicit ScriptedPointer(bool isFinger = false) : _isFinger(isFinger) {}

    void Press(Vec2 point);
    // These two do nothing unless it is down.
    void MoveTo(Vec2 point);
    void Release();

    bool IsDown() const { return _isDown; }
    Vec2 Position() const { return _position; }

private:
    bool _isFinger;
    bool _isDown = false;
    Vec2 _position;
};

}  // namespace Engine
