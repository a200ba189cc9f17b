#pragma once

#include <deque>
#include <functional>

#include "Engine/Graphics/Batcher.h"

namespace Engine {

// What part of the screen a frame changes since the frame before it. Software GL spends most of a frame filling
// pixels, and most of a room stands still from one frame to the next while an animal breathes and a tool moves: the
// painter keeps the last picture and fills again only what changed.
class Damage {
public:
    // At most this many areas; nearby ones are joined first.
    static constexpr size_t kMaxAreas = 8;
    // The first commands that have stayed the same over so many frames are the room behind what moves.
    static constexpr size_t kSteadyFrames = 30;

    // What a command draws with that its vertices and style do not tell: that a texture was uploaded again or
    // changed, or is not ready yet, and the values that a material sets. Equal looks paint equal pixels.
    struct Look {
        std::uint64_t texture = 0;
        std::uint64_t shape = 0;
        std::array<float, 8> values{};
        bool operator==(const Look&) const = default;
    };

    // The areas that differ from the frame last told, none overlapping; the whole screen when the last picture is of
    // no use: the first frame, another size, a blur, which reads what lies under it, or after `Forget`.
    std::vector<PixelRect> Since(const Batcher& batches, const std::function<Look(const Batcher::Command&)>& lookOf);
    // The next frame is painted whole.
    void Forget();
    // Roughly how many pixels painting only those areas of the frame last told fills, each as dear as one of a
    // sprite's: so that the painter can tell whether painting what changed over the last picture and then copying it
    // to the screen costs less than painting the screen whole.
    // Those from `first` on.
    double PixelsWithin(const Batcher& batches, std::span<const PixelRect> areas, size_t first = 0) const;
    // Where each command of the frame last told may change pixels.
    const std::vector<PixelRect>& Bounds() const { return _lastBounds; }
    // How many first commands of the frame last told are as they were the frame before.
    size_t Unchanged() const { return _unchanged; }
    // How many have stayed so for the last kSteadyFrames frames; only those that draw on the screen itself, on no
    // mask and with no blur, since the rest depend on what is painted after them.
    size_t Steady() const;

private:
    struct Stamp {
        Batcher::Command::Kind kind;
        int target;
        PixelRect area;
        Color clearColor;
        Batcher::Style style;
        int maskLayer;
        bool shrunk;
        float blurPixels;
        // Of its vertices, in the order it draws them.
        std::uint64_t shapes;
        Look look;
        bool operator==(const Stamp&) const = default;
    };

    // One shape of a draw call, as one sprite or one part of a rig adds it.
    struct Piece {
        std::uint64_t shapes;
        PixelRect bounds;
        bool operator==(const Piece&) const = default;
    };
    struct Pieces {
        size_t first = 0;
        size_t count = 0;
    };

    // Where the pieces of a draw call are in `pieces`; they make up its stamp's shapes and its bounds.
    static Pieces Measure(const Batcher& batches, const Batcher::Command& command, std::vector<Piece>& pieces,
                          Stamp& stamp, PixelRect& bounds);

    std::vector<Stamp> _last;
    // Where each of the last frame's commands may have drawn.
    std::vector<PixelRect> _lastBounds;
    std::vector<Piece> _lastPieces;
    std::vector<Pieces> _lastPiecesOf;
    PixelRect _screen;
    size_t _unchanged = 0;
    std::deque<size_t> _unchangedBefore;
    size_t _onScreen = 0;
};

}  // namespace Engine
