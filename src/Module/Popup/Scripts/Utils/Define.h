/*
 * Holds the text colours and the toast's default look and timing as compile-time constants.
 */
#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Popup::Define {

// Maps channels from 0 to 255 onto 0 to 1 without clamping: the toast background's alpha of 178
// becomes about 0.698.
constexpr Color Color32(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

inline constexpr Color ACTIVE_TEXT_COLOR = Color32(72, 42, 20, 255);
inline constexpr Color INACTIVE_TEXT_COLOR = Color32(129, 129, 129, 255);
inline constexpr Color TOAST_TEXT_COLOR = Color32(255, 255, 255, 255);
inline constexpr Color TOAST_BACKGROUND_COLOR = Color32(0, 0, 0, 178);
inline constexpr float TOAST_DURATION = 2;
inline constexpr int TOAST_FONT_SIZE = 26;
inline constexpr float TOAST_BOTTOM_PADDING = 48.5f;

}  // namespace Brelo::Module::Popup::Define
