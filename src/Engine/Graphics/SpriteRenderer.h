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
    void ExpectPages(PageDecoder& decoder, bool shrunk) const override;
    void LetGoOfPages(PageDecoder& decoder) const override;
    void HoldPages(std::vector<Asset<Texture>>& pages) const override;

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

// Decodes ahead, as for a scene on its way, the pages that the renderers and sprite masks below `root` may show,
// switched off or not: for a part of the scene that is soon to be shown, while something covers the screen or a few
// seconds before. With `shrunk`, as for a close-up that opens from nothing, their halves too.
void ExpectPagesBelow(const GameObject& root, bool shrunk = false);
// Once such a part has been switched off behind a cover: its pages go first, unless another part expects them.
void LetGoOfPagesBelow(const GameObject& root);
// The same for one sprite, soon to be given to a renderer.
void ExpectPageOf(const Sprite& sprite, bool shrunk = false);

}  // namespace Engine
