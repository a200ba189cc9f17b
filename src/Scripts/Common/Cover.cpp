/*
 * Restores a picture's own pixels under the brush, or writes its negative when isScratch is off.
 */
#include "Scripts/Common/Cover.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

REGISTER_COMPONENT(Cover);

void Cover::Describe(Fields<Cover>& fields) { fields.Base<RevealedSurface>().Optional("isScratch", &Cover::isScratch); }

void Cover::Prepare(const Asset<Sprite>& copy) {
    RevealedSurface::Prepare(copy);
    if (isScratch) return;
    // Work adds nothing in this mode, so the count is set here at once instead of growing with the
    // brush.
    _curErasedPixel = _whiteColorCnt;
    InvertAlpha(_sketchColor);
    WaitForEveryPixel();
}

bool Cover::Work(size_t first, size_t count) {
    std::copy_n(_sketchColor.begin() + first, count, WorkingPixels().begin() + first);
    if (isScratch) _curErasedPixel += count;
    return isScratch;
}

void Cover::TestCompletion() {
    if (!HasReachedGoal(isScratch)) return;
    StartCompletion();
    ReportAfterClearTime();
}

}  // namespace Scripts::Common
