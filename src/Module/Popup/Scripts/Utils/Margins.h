#pragma once

// The spacing that the panels share, in design pixels.
namespace Brelo::Module::Popup::Margins {

inline constexpr float kTop = 67;
inline constexpr float kBottom = 53;
inline constexpr float kSide = 130;
// Between a title and what stands above or below it.
inline constexpr float kGap = 42;
// Either side of a button's label.
inline constexpr float kLabel = 80;

}  // namespace Brelo::Module::Popup::Margins
