/*
 * Paints the kept picture into the cleared working copy, multiplied by brushColor, through the
 * stamping it inherits; a change of colour makes all non-clear pixels wait again.
 */
#include "Scripts/Common/Painting.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

REGISTER_COMPONENT(Painting);

void Painting::Describe(Fields<Painting>& fields) {
    fields.Base<RevealedSurface>().Optional("brushColor", &Painting::brushColor);
}

void Painting::Stamp(Vec2 point) {
    // Another colour paints over the last.
    if (std::exchange(_lastBrushColor, brushColor) != brushColor) WaitForEveryPixel();
    RevealedSurface::Stamp(point);
}

bool Painting::Work(size_t first, size_t count) {
    const Pixel tint = Pixel::From(brushColor);
    // Rounds up, so a product above zero stays at least 1: alpha 1 times 1 gives 255 / 255 = 1,
    // not a pixel that looks unpainted.
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 254) / 255); };
    std::vector<Pixel>& shown = WorkingPixels();
    bool changed = false;
    for (size_t i = first; i < first + count; ++i) {
        const Pixel source = _sketchColor[i];
        if (shown[i] == source) continue;
        // Only a pixel's first coat counts; repainting must not raise the progress.
        if (shown[i].a == 0) ++_curErasedPixel;
        shown[i] = {times(source.r, tint.r), times(source.g, tint.g), times(source.b, tint.b), times(source.a, tint.a)};
        changed = true;
    }
    return changed;
}

void Painting::TestCompletion() {
    if (!HasReachedGoal(true)) return;
    StartCompletion();
    if (clearWhenSusscess) ReportAfterClearTime();
}

}  // namespace Scripts::Common
