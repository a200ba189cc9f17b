/*
 * Builds the batches for one picture of the world. Build sorts the running renderers once, then
 * goes through that same list for each camera and a last time for a view without a camera that
 * covers the whole screen. DrawView skips what a view does not show, applies sprite masks and lets
 * each renderer draw into the Batcher. Masks are gathered and painted anew for every view.
 */
#include "Engine/Graphics/Frame.h"

#include "Engine/Core/Timings.h"

#include "Engine/Graphics/Batcher.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteMask.h"

namespace Engine {
namespace {

constexpr float kDesignHeight = 720;

// Sorts by sortingOrder, then from high Z to low, so that of two renderers with equal order the
// one at Z 5 is drawn before, and thus under, the one at Z 2. The position in the roster settles
// ties, which keeps the order the same from frame to frame, and also leads back to the renderer.
std::vector<Renderer*> InDrawingOrder() {
    struct Place {
        int order;
        float nearness;
        size_t age;
        auto operator<=>(const Place&) const = default;
    };
    const std::vector<Renderer*> running = Roster<Renderer>::Running();
    std::vector<Place> places;
    places.reserve(running.size());
    for (const Renderer* renderer : running) {
        places.push_back({renderer->sortingOrder, -renderer->Object().Z(), places.size()});
    }
    std::sort(places.begin(), places.end());

    std::vector<Renderer*> sorted;
    sorted.reserve(places.size());
    for (const Place& place : places) sorted.push_back(running[place.age]);
    return sorted;
}

// The sprite masks of one view. Renderers under the same masks share one painting of them.
class ViewMasks {
public:
    ViewMasks(Batcher& batcher, const Camera* camera) : _batcher(batcher) {
        for (const SpriteMask* mask : Roster<SpriteMask>::Running()) {
            // Without a camera no mask is collected, so in that view renderers that want to be
            // inside a mask are not drawn.
            if (mask->sprite && camera && camera->Sees(mask->Object().layer)) _masks.push_back(mask);
        }
    }

    // False when nothing of the renderer is left to see.
    bool Apply(const Renderer& renderer, const Rect& bounds) {
        if (renderer.maskInteraction == MaskInteraction::None) return true;
        const bool outside = renderer.maskInteraction == MaskInteraction::Outside;
        Group group;
        bool touched = false;
        for (const SpriteMask* mask : _masks) {
            if (!mask->Covers(renderer.sortingOrder)) continue;
            group.push_back(mask);
            touched |= bounds.Overlaps(mask->Object().ToWorld() * mask->sprite->Bounds());
        }
        // If the renderer touches none of its masks, it lies wholly outside them: it is drawn
        // whole or not at all, and no mask needs painting.
        if (!touched) return outside;

        // The key lists the masks in roster order, so the same set always finds the same painting.
        // A new entry holds 0 until Paint returns the real number.
        const auto [painted, isNew] = _painted.try_emplace(group);
        if (isNew) painted->second = Paint(group);
        _batcher.UseMask(painted->second, outside);
        return true;
    }

private:
    using Group = std::vector<const SpriteMask*>;

    int Paint(const Group& group) {
        _batcher.BeginMask();
        for (const SpriteMask* mask : group) {
            _batcher.SetCutoff(mask->alphaCutoff);
            DrawList(_batcher).AddSprite(*mask->sprite, mask->Object().ToWorld());
        }
        return _batcher.EndMask();
    }

    Batcher& _batcher;
    Group _masks;
    std::map<Group, int> _painted;
};

void DrawView(Batcher& batcher, const Camera* camera, const std::vector<Renderer*>& renderers) {
    DrawList list(batcher);
    ViewMasks masks(batcher, camera);
    for (Renderer* renderer : renderers) {
        renderer->RunHook([&] {
            if (!renderer->IsSeenBy(camera)) return;
            const Rect bounds = renderer->Bounds();
            // A transform with determinant 0 flattens everything to no area. Await runs before the
            // overlap test, so it is reached even if the renderer is then skipped.
            if (renderer->Object().ToWorld().Determinant() == 0) renderer->Await(batcher);
            batcher.ResetPen();
            if (!bounds.Overlaps(batcher.View()) || !masks.Apply(*renderer, bounds)) return;
            // Set only after Apply, which may paint mask sprites of its own first.
            list.SetMaterial(renderer->material);
            renderer->Draw(list);
        });
    }
}

}  // namespace

// The constructor and destructor are defined here because unique_ptr needs the complete Batcher,
// which the header only declares.
Frame::Frame() : _batcher(std::make_unique<Batcher>()) {}
Frame::~Frame() = default;

FrameFigures Frame::Build() {
    const Timings::Part part("draw list");
    const std::vector<Renderer*> renderers = InDrawingOrder();
    _batcher->BeginFrame(Screen::Width(), Screen::Height(), Screen::BarColor());
    for (const Camera* camera : Camera::All()) {
        _batcher->BeginView(camera->ToScreen(), camera->PixelViewport(), camera->backgroundColor);
        DrawView(*_batcher, camera, renderers);
        // Blur is given for a view 720 pixels high and scales with the real height: 4 in a
        // viewport of 1080 becomes 6.
        _batcher->EndView(camera->blur * camera->PixelViewport().Size().y / kDesignHeight);
    }
    _batcher->BeginView({}, {{0, 0}, Screen::Size()}, kClear);
    DrawView(*_batcher, nullptr, renderers);
    _batcher->EndView(0);
    return _batcher->Figures();
}

}  // namespace Engine
