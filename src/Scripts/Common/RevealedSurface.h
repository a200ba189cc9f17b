#pragma once

#include "Scripts/Common/PixelSurface.h"

namespace Scripts::Common {

// A picture that starts invisible and that the brush brings back: what Painting and Cover share.
class RevealedSurface : public PixelSurface {
public:
    static void Describe(Fields<RevealedSurface>& fields);

    // The painted area becomes the shape of the first child's sprite mask, and is itself no longer shown.
    void SetMask();

    // The first child's own sprite renderer shows the working copy, which goes to maskTexture.
    bool isMask = false;
    Asset<Sprite> maskTexture;
    Event<> onPaintCompleteStart;
    // Raised by every stamp that changes the picture.
    Event<> PlaySound;

protected:
    void Prepare(const Asset<Sprite>& copy) override;
    int BrushThreshold() const override { return 1; }
    Ref<SpriteRenderer> MakeDisplay() override;
    void Stamp(Vec2 point) override;

    void WaitForEveryPixel();
    void StartCompletion();

    // The picture as it is to come back.
    std::vector<Pixel> _sketchColor;
};

}  // namespace Scripts::Common
