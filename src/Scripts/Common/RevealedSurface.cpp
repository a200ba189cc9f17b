/*
 * Keeps a copy of the picture, blanks the working one and leaves it to a subclass's Work to bring
 * pixels back. Stamp raises PlaySound after a change, and StartCompletion runs the shared ending
 * once a subclass finds the goal reached.
 */
#include "Scripts/Common/RevealedSurface.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/SpriteMask.h"

namespace Scripts::Common {

void RevealedSurface::Describe(Fields<RevealedSurface>& fields) {
    fields.Base<PixelSurface>()
        .Optional("isMask", &RevealedSurface::isMask)
        .Optional("onPaintCompleteStart", &RevealedSurface::onPaintCompleteStart)
        .Optional("PlaySound", &RevealedSurface::PlaySound);
}

// Needs SketchInit to have run, since Display is empty before it.
void RevealedSurface::SetMask() {
    Object().Child(0).GetComponent<SpriteMask>()->sprite = Display()->sprite;
    Display()->SetEnabled(false);
}

void RevealedSurface::Prepare(const Asset<Sprite>& copy) {
    (isMask ? maskTexture : sketchTexture) = copy;
    // Must be taken before the fill below, which wipes the only other copy of these pixels held
    // here.
    _sketchColor = WorkingPixels();
    std::ranges::fill(WorkingPixels(), Pixel::From(kWhite.WithAlpha(0)));
}

Ref<SpriteRenderer> RevealedSurface::MakeDisplay() {
    return isMask ? Object().Child(0).GetComponent<SpriteRenderer>() : PixelSurface::MakeDisplay();
}

void RevealedSurface::Stamp(Vec2 point) {
    PixelSurface::Stamp(point);
    if (isDrawing) PlaySound();
}

void RevealedSurface::WaitForEveryPixel() {
    std::ranges::transform(_sketchColor, _waiting.begin(), [](Pixel pixel) { return pixel.a != 0; });
}

// Listeners of onPaintCompleteStart run before SketchClear begins the fade and turns drawing off.
void RevealedSurface::StartCompletion() {
    isDrawing = false;
    FadeSuccessImage(0, 1, 0.5f);
    onPaintCompleteStart();
    if (clearWhenSusscess) SketchClear(clearTime);
}

}  // namespace Scripts::Common
