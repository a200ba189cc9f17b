/*
 * Paints a rectangle in one of three ways: a flat colour without a sprite, slices for an unfilled
 * sprite with a border, or else a single textured quad. FilledPart does the cutting for partial
 * fills, both on the rectangle and on the texture coordinates. The size comes from the
 * RectTransform, which OnLoaded fills in from the sprite when the scene gave none.
 */
#include "Engine/Ui/UiImage.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/DrawList.h"

namespace Engine {
namespace {

Rect FilledPart(Rect whole, UiImage::Fill fill, float amount) {
    using enum UiImage::Fill;
    const int axis = fill == Left || fill == Right ? 0 : 1;
    // A width of 200 at amount 0.25 has 150 empty: Left keeps the first 50 and Right the last 50.
    // None matches neither test below, so the whole is returned.
    const float empty = whole.Size()[axis] * (1 - Clamp01(amount));
    if (fill == Left || fill == Bottom) whole.max[axis] -= empty;
    if (fill == Right || fill == Top) whole.min[axis] += empty;
    return whole;
}

}  // namespace

REGISTER_COMPONENT_AS(UiImage, "Image");

void UiImage::Describe(Fields<UiImage>& fields) {
    fields.Base<Graphic>()
        .Optional("sprite", &UiImage::sprite)
        .Optional("preserveAspect", &UiImage::preserveAspect)
        .Optional("fill", &UiImage::fill)
        .Optional("fillAmount", &UiImage::fillAmount);
}

void UiImage::OnLoaded() {
    if (!RectTr().HasSize()) SetNativeSize();
}

void UiImage::SetNativeSize() {
    if (sprite) RectTr().SetSize(sprite->Size() * kPixelsPerUnit);
}

void UiImage::Draw(DrawList& list) {
    const Affine& toWorld = Object().ToWorld();
    const Color shown = color * tint;
    Rect area = RectTr().Bounds();
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    if (!sprite) return list.AddRectangle(toWorld, FilledPart(area, fill, fillAmount), shown);

    if (preserveAspect) {
        const Vec2 ratio = area.Size() / sprite->Size();
        area = Rect::Around(area.Center(), sprite->Size() * std::min(ratio.x, ratio.y));
    }
    const Sprite::Border& border = sprite->border;
    const Vec2 margins(border.left + border.right, border.bottom + border.top);
    if (fill == Fill::None && margins != Vec2()) {
        // In a rectangle too small for them the corners shrink as a whole, so that they stay round.
        const Vec2 room = area.Size() / glm::max(margins, 1e-6f);
        return list.AddSliced(*sprite, toWorld, area, shown, std::min({kPixelsPerUnit, room.x, room.y}));
    }
    // Both rectangles are cut by the same share, so a partial fill uncovers the picture instead of
    // squashing it.
    list.AddQuad(sprite->texture.get(), toWorld, FilledPart(area, fill, fillAmount),
                 FilledPart(sprite->Uv(), fill, fillAmount), shown,
                 fill == Fill::None ? sprite->OpaqueUv() : std::nullopt);
}

}  // namespace Engine
