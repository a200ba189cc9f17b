/*
 * Signs the ending by dragging the pen's brush along a fixed zigzag laid out around the painting.
 */
#include "Frame/Player.h"
#include "Scripts/100_Ending/SignaturePen.h"

namespace Playtest {
namespace {

using Pomuru_Vetaria::Scripts::_100_Ending::SignaturePen;

Gesture PlayEnding(const Errand&) {
    const auto pen = FindTouchable<SignaturePen>();
    if (!pen) return Watch();
    std::vector<Vec2> zigzag;
    // Seven points run from x -1.5 to 1.2 in steps of 0.45, starting low and alternating between y
    // -0.5 and 0.5.
    for (int i = 0; i < 7; ++i)
        zigzag.push_back(pen->signaturePainting->Position() + Vec2(0.45f * i - 1.5f, i % 2 ? 0.5f : -0.5f));
    return Drag("sign", pen).By(pen->signaturePainting->brushPosition).Along(zigzag);
}

REGISTER_PLAYER(PlayEnding, "100.Ending");

}  // namespace
}  // namespace Playtest
