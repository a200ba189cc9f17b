#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Ui/Graphic.h"

namespace Engine {

// A sprite stretched over the rectangle, sliced if it has a border; with no sprite, a plain rectangle of the colour.
// Scene data calls it Image, and gives it the sprite's own size unless the rectangle has one.
// A downloaded picture is shown with Sprite::FromTexture.
class UiImage final : public Graphic {
public:
    // The edge that a part-filled image grows from.
    enum class Fill { None, Left, Right, Bottom, Top };

    static void Describe(Fields<UiImage>& fields);

    // The rectangle takes the sprite's size in design pixels; nothing happens without a sprite.
    void SetNativeSize();

    void Draw(DrawList& list) override;
    void OnLoaded() override;

    Asset<Sprite> sprite;
    bool preserveAspect = false;
    Fill fill = Fill::None;
    float fillAmount = 1;
};

}  // namespace Engine
