#pragma once

#include <map>

#include "Engine/Core/World.h"
#include "Engine/Ui/PointerEvents.h"

namespace Engine {

class Canvas;
class Graphic;
struct Touch;

// Turns the mouse and the fingers into the calls of PointerEvents.h, and lays the canvases out each step.
// The first canvas starts it; scenes need not hold one.
class EventSystem : public System {
public:
    // The frontmost graphic of any canvas that catches a pointer at that screen point.
    static Graphic* GraphicAt(Vec2 screenPoint);
    // A press that began over the UI in this step counts even if its own handlers have since removed the control.
    static bool IsOverUi(Vec2 screenPoint);

    EventSystem();
    void Step(Phase phase) override;

private:
    struct Pointer {
        PointerEvent event;
        // The object under it and all above that.
        std::vector<Ref<GameObject>> hovered;
        Ref<GameObject> origin, pressed, dragged;
        Ref<Canvas> canvas;
        bool dragDecided = false;
    };

    void Follow(const Touch& touch);
    void Press(Pointer& pointer, Graphic* hit);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer);
    static void Hover(Pointer& pointer, const Graphic* hit);
    void FollowIdleMouse();

    std::map<int, Pointer> _pointers;
    std::vector<Vec2> _freshPresses;
};

}  // namespace Engine
