/*
 * Turns the test's world points into screen positions for a scripted pointer, stepping the world
 * after each change so that the game sees it.
 */
#include "Engine/Graphics/Camera.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

Vec2 OnScreen(Vec2 point) { return Camera::Main() ? Camera::Main()->WorldToScreen(point) : point; }

}  // namespace

void GameTest::Press(Vec2 point) {
    _pointer = ScriptedPointer(useFinger);
    _pointer.Press(OnScreen(point));
    Step();
}

void GameTest::DragTo(Vec2 point, int frames) {
    const Vec2 from = _pointer.Position();
    // Fixed before the first move, so a camera that moves meanwhile does not shift the target.
    // With 10 frames, the first goes a tenth of the way.
    const Vec2 to = OnScreen(point);
    for (int frame = 1; frame <= frames; ++frame) {
        _pointer.MoveTo(Lerp(from, to, float(frame) / frames));
        Step();
    }
}

void GameTest::Release() {
    _pointer.Release();
    Step();
}

void GameTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void GameTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    DragTo(to, frames);
    Release();
}

void GameTest::PressKey(Key key) {
    Input::PostKey(key);
    Step();
}

}  // namespace Engine
