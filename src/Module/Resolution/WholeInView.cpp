#include "Module/Resolution/WholeInView.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/Camera.h"

#include <limits>

namespace Brelo::Module::Resolution {

REGISTER_COMPONENT(WholeInView);

void WholeInView::Describe(Fields<WholeInView>& fields) {
    fields.Optional("fadeSeconds", &WholeInView::fadeSeconds).Optional("margin", &WholeInView::margin);
}

Rect WholeInView::Bounds() const {
    std::optional<Rect> bounds;
    for (const Ref<Renderer>& renderer : Object().GetComponentsInChildren<Renderer>()) {
        const Rect box = renderer->Bounds();
        bounds = bounds ? bounds->Including(box) : box;
    }
    return bounds.value_or(Rect::Around(Position()));
}

bool WholeInView::IsWhole() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return true;
    const Rect view = camera->View();
    const Rect box = Bounds();
    const Vec2 inset(margin, margin);
    return view.Contains(box.min - inset) && view.Contains(box.max + inset);
}

glm::vec4 WholeInView::Clearance() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return glm::vec4(std::numeric_limits<float>::max());
    const Rect view = camera->View();
    const Rect box = Bounds();
    return glm::vec4(box.min - view.min, view.max - box.max) - margin;
}

std::optional<float> WholeInView::SecondsToEdge(float delta) {
    const glm::vec4 clearance = Clearance();
    const glm::vec4 closing = _clearance && delta > 0 ? (*_clearance - clearance) / delta : glm::vec4{};
    // A view that jumps, as a screen that changes its shape, closes in for one frame only: that is no zoom.
    const glm::vec4 steady = glm::min(closing, _closing);
    _clearance = clearance;
    _closing = closing;
    std::optional<float> soonest;
    for (int side = 0; side < 4; ++side) {
        if (steady[side] <= 0) continue;
        const float seconds = std::max(0.0f, clearance[side]) / steady[side];
        soonest = std::min(soonest.value_or(seconds), seconds);
    }
    return soonest;
}

void WholeInView::OnLateUpdate() {
    const float delta = Time::UnscaledDelta();
    const std::optional<float> toEdge = SecondsToEdge(delta);
    // A zoom eases out, so the edge comes no sooner than its pace now says. Looking half a fade ahead, a piece that a
    // steady zoom stops just short of keeps shown.
    const bool goingSoon = toEdge && *toEdge < fadeSeconds / 2;
    const float target = IsWhole() && !goingSoon ? 1.0f : 0.0f;
    if (!_looked) {
        // The sprites' own alpha, as the scene gave it, is what they fade back to.
        if (!_captured) {
            for (const Ref<SpriteRenderer>& renderer : Object().GetComponentsInChildren<SpriteRenderer>()) {
                _pieces.push_back({renderer, renderer->color.a});
            }
            _captured = true;
        }
        _looked = true;
        Show(target);
        return;
    }
    if (_shown == target) return;
    // Out by the time the edge arrives, however near it was when the view set off.
    const float seconds = goingSoon && _shown > target ? std::min(fadeSeconds, *toEdge) : fadeSeconds;
    const float step = seconds > 0 ? delta / seconds : 1.0f;
    Show(target > _shown ? std::min(target, _shown + step) : std::max(target, _shown - step));
}

void WholeInView::Show(float shown) {
    _shown = shown;
    for (const Piece& piece : _pieces) {
        if (piece.renderer) piece.renderer->SetAlpha(piece.alpha * shown);
    }
}

}  // namespace Brelo::Module::Resolution
