#pragma once

#include "Engine/Core/Math.h"

// What the game is drawn on, in real pixels; 1280 x 720 until set. Screen points have their origin at the bottom left.
namespace Engine::Screen {

int Width();
int Height();
inline Vec2 Size() { return Vec2(Width(), Height()); }
inline float Aspect() { return Size().x / Size().y; }
// Each side is at least one pixel.
void SetSize(int width, int height);
// What shows where no camera draws, such as the bars beside a screen too wide for the game; black until set.
Color BarColor();
void SetBarColor(Color color);

}  // namespace Engine::Screen
