/*
 * Finds which parts of the screen need painting again by comparing a frame's draw commands with
 * those of the frame before. Since makes a stamp and bounds for each command, puts them in place
 * of the remembered ones, and joins the bounds of whatever differs into a few areas. The other
 * queries read what the latest Since left behind, so PixelsWithin has to be given the same
 * batches. Forget drops that memory, and with it the count of steady frames.
 */
#include "Engine/Graphics/Damage.h"

#include <cstring>

namespace Engine {
namespace {

using Command = Batcher::Command;

// The result depends on the order of the words. Multiplying carries a difference only towards the
// higher bits, so the shift brings it back down to the lower ones.
std::uint64_t Mix(std::uint64_t hash, std::uint32_t word) {
    hash = (hash ^ word) * 0x100000001b3ull;
    return hash ^ (hash >> 29);
}

constexpr std::uint64_t kNoShapes = 0xcbf29ce484222325ull;

// Of the vertices of the indices from `first` to before `end`, in the order they are drawn.
std::uint64_t HashOfShapes(const Batcher& batches, int first, int end) {
    const std::vector<Batcher::ScreenVertex>& vertices = batches.Vertices();
    const std::vector<std::uint32_t>& indices = batches.Indices();
    std::uint64_t hash = kNoShapes;
    for (int i = first; i < end; ++i) {
        std::array<std::uint32_t, sizeof(Batcher::ScreenVertex) / 4> words;
        // The vertices are hashed, not their indices: a shape that merely sits elsewhere in the
        // vertex buffer this frame still gets the same hash.
        std::memcpy(words.data(), &vertices[indices[i]], sizeof words);
        for (const std::uint32_t word : words) hash = Mix(hash, word);
    }
    return hash;
}

// Where those may change pixels: their triangles, within the command's area.
PixelRect BoundsOf(const Batcher& batches, const Command& command, int first, int end) {
    // Anything but a draw may touch its whole area. A draw without indices has no first vertex to
    // start from, so it takes the area too.
    if (command.kind != Command::Kind::Draw || first == end) return command.area;
    const std::vector<Batcher::ScreenVertex>& vertices = batches.Vertices();
    const std::vector<std::uint32_t>& indices = batches.Indices();
    Vec2 low = vertices[indices[first]].position;
    Vec2 high = low;
    for (int i = first; i < end; ++i) {
        low = glm::min(low, vertices[indices[i]].position);
        high = glm::max(high, vertices[indices[i]].position);
    }
    // A pixel more each way, for the filtering and the soft edges of cut-off shapes.
    constexpr float kFarAway = 1e6f;
    // The clamp comes before the conversion to int, which is undefined for floats out of range. A
    // shape from x 10.3 to 20.2 gives 9 to 22, a width of 13.
    const glm::ivec2 from = glm::clamp(glm::floor(low) - 1.0f, -kFarAway, kFarAway);
    const glm::ivec2 to = glm::clamp(glm::ceil(high) + 1.0f, -kFarAway, kFarAway);
    return PixelRect{from.x, from.y, to.x - from.x, to.y - from.y}.Within(command.area);
}

std::int64_t AreaOf(const PixelRect& rect) { return rect.IsEmpty() ? 0 : std::int64_t(rect.width) * rect.height; }

bool Overlap(const PixelRect& a, const PixelRect& b) { return !a.Within(b).IsEmpty(); }

// Joins overlapping areas, then those whose joining costs the fewest extra pixels, until few are left.
void Add(std::vector<PixelRect>& areas, const PixelRect& rect) {
    if (rect.IsEmpty()) return;
    areas.push_back(rect);
    // Each turn joins one pair or returns, so the loop ends. It has to look at all pairs again
    // after a join, because the larger rectangle may now overlap an area that stood clear before.
    while (true) {
        size_t best = 0;
        size_t other = 0;
        std::int64_t leastCost = std::numeric_limits<std::int64_t>::max();
        bool mustJoin = areas.size() > Damage::kMaxAreas;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                // The cost is the number of pixels the joined rectangle adds. Two 10 by 10 areas
                // with 5 pixels between them join to 25 by 10, so 250 - 200 = 50. Overlapping
                // pairs get the lowest possible value, so they win over the rest and are joined
                // however few areas there are.
                const std::int64_t cost = Overlap(areas[i], areas[j]) ? std::numeric_limits<std::int64_t>::min()
                                                                      : AreaOf(areas[i].Including(areas[j])) -
                                                                            AreaOf(areas[i]) - AreaOf(areas[j]);
                if (cost < leastCost) std::tie(leastCost, best, other) = std::tuple(cost, i, j);
            }
        }
        if (leastCost == std::numeric_limits<std::int64_t>::min()) mustJoin = true;
        if (!mustJoin) return;
        areas[best] = areas[best].Including(areas[other]);
        // `other` is the later of the two, so erasing it does not move `best`.
        areas.erase(areas.begin() + std::ptrdiff_t(other));
    }
}

// Clearing a pixel costs a small part of filling it from a page; a blur reads and writes each several times.
constexpr double kClearShare = 0.1;
constexpr double kBlurShare = 3;

}  // namespace

// Each command's cost is scaled by the share of its bounds that the areas cover. The areas must
// not overlap, or shared pixels count twice. With half of a 100 by 100 command inside, a clear
// adds 0.5 * 10000 * 0.1 = 500 and a blur 15000. After Forget there are no bounds, and the result
// is 0.
double Damage::PixelsWithin(const Batcher& batches, std::span<const PixelRect> areas, size_t first) const {
    double pixels = 0;
    for (size_t i = first; i < std::min(batches.Commands().size(), _lastBounds.size()); ++i) {
        const Command& command = batches.Commands()[i];
        const PixelRect& bounds = _lastBounds[i];
        if (bounds.IsEmpty()) continue;
        std::int64_t inside = 0;
        for (const PixelRect& area : areas) inside += AreaOf(bounds.Within(area));
        const double share = double(inside) / double(AreaOf(bounds));
        switch (command.kind) {
            case Command::Kind::Clear: pixels += share * double(AreaOf(bounds)) * kClearShare; break;
            case Command::Kind::Draw: pixels += share * command.pixels; break;
            case Command::Kind::Blur: pixels += share * double(AreaOf(bounds)) * kBlurShare; break;
        }
    }
    return pixels;
}

void Damage::Forget() {
    _last.clear();
    _lastBounds.clear();
    _lastPieces.clear();
    _lastPiecesOf.clear();
    _screen = {};
    _unchanged = 0;
    _unchangedBefore.clear();
}

// Takes the smallest count in the window, since a command that changed in just one of those frames
// is not steady: counts of 12, 9 and 12 give 9. Until the window is full the answer is 0.
size_t Damage::Steady() const {
    if (_unchangedBefore.size() < kSteadyFrames) return 0;
    return std::min(std::ranges::min(_unchangedBefore), _onScreen);
}

// Fills in the stamp's shapes and the bounds, and returns where the command's pieces lie. The
// place is kept as an index, because `pieces` grows and may move. A count of 0 makes Since compare
// the command only as a whole.
Damage::Pieces Damage::Measure(const Batcher& batches, const Command& command, std::vector<Piece>& pieces, Stamp& stamp,
                               PixelRect& bounds) {
    const int end = command.firstIndex + command.indexCount;
    if (command.kind != Command::Kind::Draw || command.pieceCount == 0) {
        stamp.shapes = HashOfShapes(batches, command.firstIndex, end);
        bounds = BoundsOf(batches, command, command.firstIndex, end);
        return {};
    }
    const Pieces of{pieces.size(), size_t(command.pieceCount)};
    stamp.shapes = kNoShapes;
    bounds = {};
    for (int piece = 0, first = command.firstIndex; piece < command.pieceCount; ++piece) {
        // Piece ends count from the command's first index, not from the start of the index buffer.
        const int pieceEnd = command.firstIndex + batches.PieceEnds()[command.firstPiece + piece];
        const Piece& added = pieces.emplace_back(
            Piece{HashOfShapes(batches, first, pieceEnd), BoundsOf(batches, command, first, pieceEnd)});
        stamp.shapes = Mix(Mix(stamp.shapes, std::uint32_t(added.shapes)), std::uint32_t(added.shapes >> 32));
        bounds = bounds.Including(added.bounds);
        first = pieceEnd;
    }
    return of;
}

std::vector<PixelRect> Damage::Since(const Batcher& batches, const std::function<Look(const Command&)>& lookOf) {
    const PixelRect& screen = batches.ScreenArea();
    // Stores the new screen area and compares the old one in a single step, so even a frame that
    // returns early leaves the right size behind.
    const bool isSameScreen = std::exchange(_screen, screen) == screen;
    std::vector<Stamp> stamps;
    std::vector<PixelRect> bounds;
    std::vector<Piece> pieces;
    std::vector<Pieces> piecesOf;
    stamps.reserve(batches.Commands().size());
    bounds.reserve(batches.Commands().size());
    piecesOf.reserve(batches.Commands().size());
    bool blurs = false;
    for (const Command& command : batches.Commands()) {
        blurs |= command.kind == Command::Kind::Blur;
        // The 0 stands in for the shapes until Measure fills them in. Thanks to the reserve calls,
        // the references into `stamps` and `bounds` stay valid.
        Stamp& stamp =
            stamps.emplace_back(Stamp{command.kind, command.target, command.area, command.clearColor, command.style,
                                      command.maskLayer, command.shrunk, command.blurPixels, 0, lookOf(command)});
        piecesOf.push_back(Measure(batches, command, pieces, stamp, bounds.emplace_back()));
    }
    // From here on the local names hold the frame before, and the members hold this one. The swap
    // comes before any return, so that the next call always has this frame to compare with.
    std::swap(stamps, _last);
    std::swap(bounds, _lastBounds);
    std::swap(pieces, _lastPieces);
    std::swap(piecesOf, _lastPiecesOf);
    // The index of the first command that draws elsewhere than on the screen, uses a mask or
    // blurs; if there is none, the number of commands. Steady goes no further than this.
    _onScreen = size_t(std::ranges::find_if(batches.Commands(),
                                            [](const Command& command) {
                                                return command.target != Batcher::kNone ||
                                                       command.maskLayer != Batcher::kNone ||
                                                       command.kind == Command::Kind::Blur;
                                            }) -
                       batches.Commands().begin());
    _unchanged = 0;
    if (isSameScreen && !stamps.empty()) {
        while (_unchanged < std::min(stamps.size(), _last.size()) && stamps[_unchanged] == _last[_unchanged])
            ++_unchanged;
    }
    _unchangedBefore.push_back(_unchanged);
    if (_unchangedBefore.size() > kSteadyFrames) _unchangedBefore.pop_front();
    // `stamps` is the previous frame by now, so it is empty on the first call and after Forget.
    if (!isSameScreen || blurs || stamps.empty()) return {screen};

    // Side by side: one command changed changes its own pixels and no other's. Of a draw call that differs only in
    // its shapes, only the pieces that differ do: those before them and those after them draw what they drew, in the
    // same order.
    std::vector<PixelRect> areas;
    // Commands are paired by their index, so one inserted early makes those after it differ as
    // well, unless they happen to equal their new counterparts. Those beyond the shorter frame
    // have no counterpart and count as changed.
    for (size_t i = 0; i < std::max(stamps.size(), _last.size()); ++i) {
        const bool wasThere = i < stamps.size();
        const bool isThere = i < _last.size();
        if (wasThere && isThere && stamps[i] == _last[i]) continue;
        if (wasThere && isThere && piecesOf[i].count > 0 && _lastPiecesOf[i].count > 0) {
            // With the new shapes put into a copy of the old stamp, equality means that nothing
            // but the shapes differs.
            Stamp before = stamps[i];
            before.shapes = _last[i].shapes;
            if (before == _last[i]) {
                const std::span was(pieces.begin() + std::ptrdiff_t(piecesOf[i].first), piecesOf[i].count);
                const std::span is(_lastPieces.begin() + std::ptrdiff_t(_lastPiecesOf[i].first),
                                   _lastPiecesOf[i].count);
                size_t front = 0;
                while (front < std::min(was.size(), is.size()) && was[front] == is[front]) ++front;
                // Leaving out what `front` matched keeps a piece from being counted at both ends.
                // Going from A B C D to A X C D gives front 1 and back 2, so only the bounds of B
                // and X are added. Going from A A to A gives front 1 and back 0, and the second A
                // is repainted.
                size_t back = 0;
                while (back < std::min(was.size(), is.size()) - front &&
                       was[was.size() - 1 - back] == is[is.size() - 1 - back])
                    ++back;
                for (const Piece& piece : was.subspan(front, was.size() - front - back))
                    Add(areas, piece.bounds.Within(screen));
                for (const Piece& piece : is.subspan(front, is.size() - front - back))
                    Add(areas, piece.bounds.Within(screen));
                continue;
            }
        }
        // Both places need paint: the old one to show what was behind the shape, the new one to
        // show the shape itself.
        if (wasThere) Add(areas, bounds[i].Within(screen));
        if (isThere) Add(areas, _lastBounds[i].Within(screen));
    }
    return areas;
}

}  // namespace Engine
