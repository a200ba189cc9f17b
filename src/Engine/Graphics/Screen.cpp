#include "Engine/Graphics/Screen.h"

#include "Engine/Core/World.h"

namespace Engine::Screen {
namespace {

struct State {
    int width = 1280;
    int height = 720;
};

}  // namespace

int Width() { return World::Get<State>().width; }
int Height() { return World::Get<State>().height; }
void SetSize(int width, int height) { World::Get<State>() = {std::max(width, 1), std::max(height, 1)}; }

}  // namespace Engine::Screen
