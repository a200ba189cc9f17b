#pragma once

namespace Engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutQuart, InBack, OutBack };

// The curve of every motion that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace Engine
