/*
 * Tweens an object between two views. Only the scale tween is returned; the move takes the same
 * time, so waiting for one covers both.
 */
#pragma once

#include "Scripts/Common/Prelude.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery {

// The two views of the operating table.
struct TheatreZoom {
    float y, scale;
};
inline constexpr TheatreZoom kWholeTable{0, 1}, kOnFace{-1.39f, 1.4f};

inline Tween ZoomTo(ObjectRef zoomObject, TheatreZoom view, float seconds) {
    Tweens::MoveY(zoomObject, view.y, seconds);
    return Tweens::Scale(zoomObject, view.scale, seconds);
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery
