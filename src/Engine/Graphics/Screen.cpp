/*
 * Keeps the size and bar colour in one State that World holds, which each getter and setter looks
 * up afresh.
 */
#include "Engine/Graphics/Screen.h"

#include "Engine/Core/World.h"

namespace Engine::Screen {
namespace {

struct State {
    int width = 1280;
    int height = 720;
    Color bars = kBlack;
};

}  // namespace

int Width() { return World::Get<State>().width; }
int Height() { return World::Get<State>().height; }
void SetSize(int width, int height) {
    State& state = World::Get<State>();
    // At least 1, so that Aspect never divides by zero.
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
}
Color BarColor() { return World::Get<State>().bars; }
// Bars stay opaque whatever alpha is given.
void SetBarColor(Color color) { World::Get<State>().bars = color.WithAlpha(1); }

}  // namespace Engine::Screen
