/*
 * Works out the bounds of a sprite or plain rectangle, hands it to a DrawList, and tells the
 * PageDecoder which texture pages are wanted soon or may go. Bounds and drawing both start from
 * Unflipped and apply Flip on top, so flipping changes neither size nor pivot. The free functions
 * do the page calls for a whole tree of objects, and skip a sprite that has no texture.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include "Engine/Graphics/PageDecoder.h"
#include "Engine/Graphics/SpriteMask.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/DrawList.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<Renderer>()
        .Optional("sprite", &SpriteRenderer::sprite)
        .Optional("color", &SpriteRenderer::color)
        .Optional("flipX", &SpriteRenderer::flipX)
        .Optional("flipY", &SpriteRenderer::flipY)
        .Optional("size", &SpriteRenderer::size);
}

// A set size is laid round the pivot: pivot (0.25, 0.5) and size (4, 2) give (-1, -1) to (3, 1).
// With neither sprite nor size the result is a default Rect.
Rect SpriteRenderer::Unflipped() const {
    if (!size) return sprite ? sprite->Bounds() : Rect{};
    const Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
    return {-pivot * *size, (1.0f - pivot) * *size};
}

Rect SpriteRenderer::LocalBounds() const { return Flip() * Unflipped(); }

void SpriteRenderer::Draw(DrawList& list) {
    // The flip acts first, about the pivot at the origin, so the rectangles passed below must be
    // unflipped or they would be mirrored twice.
    const Affine toWorld = Object().ToWorld() * Flip();
    if (sprite && size) {
        list.AddSliced(*sprite, toWorld, Unflipped(), color);
    } else if (sprite) {
        list.AddSprite(*sprite, toWorld, color);
    } else if (size) {
        list.AddRectangle(toWorld, Unflipped(), color);
    }
}

void SpriteRenderer::ExpectPages(PageDecoder& decoder, bool shrunk) const {
    if (sprite && sprite->texture) decoder.ExpectSoon(*sprite->texture, shrunk);
}

void SpriteRenderer::HoldPages(std::vector<Asset<Texture>>& pages) const {
    if (sprite && sprite->texture) pages.push_back(sprite->texture);
}

void SpriteRenderer::LetGoOfPages(PageDecoder& decoder) const {
    if (sprite && sprite->texture) decoder.LetGo(*sprite->texture);
}

void LetGoOfPagesBelow(const GameObject& root) {
    PageDecoder& decoder = World::Get<PageDecoder>();
    for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(true)) renderer->LetGoOfPages(decoder);
    // Masks are not renderers, so the loop above does not reach them.
    for (const Ref<SpriteMask>& mask : root.GetComponentsInChildren<SpriteMask>(true)) {
        if (mask->sprite && mask->sprite->texture) decoder.LetGo(*mask->sprite->texture);
    }
}

void ExpectPageOf(const Sprite& sprite, bool shrunk) {
    if (sprite.texture) World::Get<PageDecoder>().ExpectSoon(*sprite.texture, shrunk);
}

void ExpectPagesBelow(const GameObject& root, bool shrunk) {
    PageDecoder& decoder = World::Get<PageDecoder>();
    for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(true))
        renderer->ExpectPages(decoder, shrunk);
    for (const Ref<SpriteMask>& mask : root.GetComponentsInChildren<SpriteMask>(true)) {
        if (mask->sprite && mask->sprite->texture) decoder.ExpectSoon(*mask->sprite->texture, shrunk);
    }
}

}  // namespace Engine
