#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// Makes the canvas's unit the design pixel. Without one it is the screen pixel.
class CanvasScaler final : public Component {
public:
    static void Describe(Fields<CanvasScaler>& fields);
    // Screen pixels to a canvas unit, in a view of that many pixels.
    float ScaleFor(Vec2 pixels) const;

    Vec2 referenceResolution{1280, 720};
    // 0 keeps the reference width, 1 the reference height.
    float matchWidthOrHeight = 1;
};

}  // namespace Engine
