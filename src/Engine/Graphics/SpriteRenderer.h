#pragma once

#include "Engine/Graphics/Renderer.h"

namespace Engine {

// One sprite, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    // In the object's own coordinates.
    Rect LocalBounds() const;
    Rect Bounds() const override { return Object().ToWorld() * LocalBounds(); }
    void Draw(DrawList& list) override;

    void SetAlpha(float alpha) { color.a = alpha; }

    Asset<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    // Stretches the sprite to this size, keeping its border. With no sprite it is a plain rectangle of the colour.
    std::optional<Vec2> size;

private:
    Rect Unflipped() const;
    Affine Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}, {}}; }
};

// Decodes ahead, as for a scene on its way, the pages of the sprites and sprite masks below `root`, switched off or
// not: for a part of the scene that is soon to be shown, while something covers the screen.
void ExpectPagesBelow(const GameObject& root);

}  // namespace Engine
