/*
 * Wipes a picture away pixel by pixel or, with isScratch false, fills it in, on top of the stroke
 * handling of PixelSurface. Prepare sets the starting state, Work changes a run of pixels and
 * moves the erased count with it, and TestCompletion stops the drawing, flashes the success image
 * and reports.
 */
#include "Scripts/Common/Scratch.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

REGISTER_COMPONENT(Scratch);

void Scratch::Describe(Fields<Scratch>& fields) {
    fields.Base<PixelSurface>().Optional("isScratch", &Scratch::isScratch);
}

void Scratch::SketchClear(float time) {
    PixelSurface::SketchClear(time);
    isDrawing = false;
}

void Scratch::Prepare(const Asset<Sprite>& copy) {
    _isComplete = false;
    sketchTexture = copy;
    if (isScratch) return;
    // Filling in starts from the full count, and Work takes each run off it.
    _curErasedPixel = _whiteColorCnt;
    InvertAlpha(WorkingPixels());
}

void Scratch::BeginStroke() {
    PixelSurface::BeginStroke();
    // Stamping at once lets a tap without movement leave a mark.
    Stamp(_prevTouchPos);
}

bool Scratch::Work(size_t first, size_t count) {
    for (Pixel& pixel : std::span(WorkingPixels()).subspan(first, count)) pixel.a = isScratch ? 0 : 255;
    _curErasedPixel += isScratch ? int(count) : -int(count);
    return isScratch;
}

void Scratch::TestCompletion() {
    if (_isComplete || !HasReachedGoal(isScratch)) return;
    _isComplete = true;
    isDrawing = false;
    FadeSuccessImage(0, 1, 1);
    FadeSuccessImage(1, 0, 1);
    if (clearWhenSusscess) SketchClear(clearTime);
    ReportAfterClearTime();
}

}  // namespace Scripts::Common
