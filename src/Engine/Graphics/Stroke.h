#pragma once

#include "Engine/Graphics/Renderer.h"

namespace Engine {

// The look that lines and trails share: a smooth-edged ribbon.
class Stroke : public Renderer {
public:
    static void Describe(Fields<Stroke>& fields);

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    float startWidth = 0.1f;
    // The same as at the start, unless set.
    std::optional<float> endWidth;
    Color startColor;
    std::optional<Color> endColor;
    // A band along both sides, outside the width. It fades with the line.
    float edgeWidth = 0;
    Color edgeColor = kBlack;
    bool roundCaps = true;
    // Laid along the line, left to right, in place of a flat colour: stretched, or once every tileLength units.
    Asset<Sprite> sprite;
    float tileLength = 0;

private:
    virtual std::vector<Vec2> WorldPoints() const = 0;
};

}  // namespace Engine
