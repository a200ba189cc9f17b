#include "Engine/Graphics/Damage.h"

#include <cstring>

namespace Engine {
namespace {

using Command = Batcher::Command;

std::uint64_t Mix(std::uint64_t hash, std::uint32_t word) {
    hash = (hash ^ word) * 0x100000001b3ull;
    return hash ^ (hash >> 29);
}

std::uint64_t HashOfShapes(const Batcher& batches, const Command& command) {
    const std::vector<Batcher::ScreenVertex>& vertices = batches.Vertices();
    const std::vector<std::uint32_t>& indices = batches.Indices();
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
        std::array<std::uint32_t, sizeof(Batcher::ScreenVertex) / 4> words;
        std::memcpy(words.data(), &vertices[indices[i]], sizeof words);
        for (const std::uint32_t word : words) hash = Mix(hash, word);
    }
    return hash;
}

// Where a command may change pixels: its triangles, within its area.
PixelRect BoundsOf(const Batcher& batches, const Command& command) {
    if (command.kind != Command::Kind::Draw || command.indexCount == 0) return command.area;
    const std::vector<Batcher::ScreenVertex>& vertices = batches.Vertices();
    const std::vector<std::uint32_t>& indices = batches.Indices();
    Vec2 low = vertices[indices[command.firstIndex]].position;
    Vec2 high = low;
    for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
        low = glm::min(low, vertices[indices[i]].position);
        high = glm::max(high, vertices[indices[i]].position);
    }
    // A pixel more each way, for the filtering and the soft edges of cut-off shapes.
    constexpr float kFarAway = 1e6f;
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
    while (true) {
        size_t best = 0;
        size_t other = 0;
        std::int64_t leastCost = std::numeric_limits<std::int64_t>::max();
        bool mustJoin = areas.size() > Damage::kMaxAreas;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const std::int64_t cost = Overlap(areas[i], areas[j]) ? std::numeric_limits<std::int64_t>::min()
                                                                      : AreaOf(areas[i].Including(areas[j])) -
                                                                            AreaOf(areas[i]) - AreaOf(areas[j]);
                if (cost < leastCost) std::tie(leastCost, best, other) = std::tuple(cost, i, j);
            }
        }
        if (leastCost == std::numeric_limits<std::int64_t>::min()) mustJoin = true;
        if (!mustJoin) return;
        areas[best] = areas[best].Including(areas[other]);
        areas.erase(areas.begin() + std::ptrdiff_t(other));
    }
}

// Clearing a pixel costs a small part of filling it from a page; a blur reads and writes each several times.
constexpr double kClearShare = 0.1;
constexpr double kBlurShare = 3;

}  // namespace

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
    _screen = {};
    _unchanged = 0;
    _unchangedBefore.clear();
}

size_t Damage::Steady() const {
    if (_unchangedBefore.size() < kSteadyFrames) return 0;
    return std::min(std::ranges::min(_unchangedBefore), _onScreen);
}

std::vector<PixelRect> Damage::Since(const Batcher& batches, const std::function<Look(const Command&)>& lookOf) {
    const PixelRect& screen = batches.ScreenArea();
    const bool isSameScreen = std::exchange(_screen, screen) == screen;
    std::vector<Stamp> stamps;
    std::vector<PixelRect> bounds;
    stamps.reserve(batches.Commands().size());
    bounds.reserve(batches.Commands().size());
    bool blurs = false;
    for (const Command& command : batches.Commands()) {
        blurs |= command.kind == Command::Kind::Blur;
        stamps.push_back({command.kind, command.target, command.area, command.clearColor, command.style,
                          command.maskLayer, command.shrunk, command.blurPixels, HashOfShapes(batches, command),
                          lookOf(command)});
        bounds.push_back(BoundsOf(batches, command));
    }
    std::swap(stamps, _last);
    std::swap(bounds, _lastBounds);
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
    if (!isSameScreen || blurs || stamps.empty()) return {screen};

    // Side by side: one command changed changes its own pixels and no other's.
    std::vector<PixelRect> areas;
    for (size_t i = 0; i < std::max(stamps.size(), _last.size()); ++i) {
        const bool wasThere = i < stamps.size();
        const bool isThere = i < _last.size();
        if (wasThere && isThere && stamps[i] == _last[i]) continue;
        if (wasThere) Add(areas, bounds[i].Within(screen));
        if (isThere) Add(areas, _lastBounds[i].Within(screen));
    }
    return areas;
}

}  // namespace Engine
