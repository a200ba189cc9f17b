#pragma once

#include "Engine/Scene/GameObject.h"

namespace Engine {

// One finger or the mouse, as a control sees it.
struct PointerEvent {
    int pointerId = 0;
    // Screen pixels.
    Vec2 position, pressPosition;
    // The same two in the world, seen through the canvas's camera.
    Vec2 world, pressWorld;
};

// A component derives from this too, to hear of pointers over the graphics on and below its object. A press goes to
// the nearest object that has such a component.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the pointer is by then. A press that is cancelled, or taken over by a drag, exits first.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

// A drag goes to the nearest object above the press that takes its direction.
class DragHandler {
public:
    virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace Engine
