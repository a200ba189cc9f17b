#include "Module/Resolution/WholeInView.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/Camera.h"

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

void WholeInView::OnLateUpdate() {
    const float target = IsWhole() ? 1.0f : 0.0f;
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
    const float step = fadeSeconds > 0 ? Time::UnscaledDelta() / fadeSeconds : 1.0f;
    Show(target > _shown ? std::min(target, _shown + step) : std::max(target, _shown - step));
}

void WholeInView::Show(float shown) {
    _shown = shown;
    for (const Piece& piece : _pieces) {
        if (piece.renderer) piece.renderer->SetAlpha(piece.alpha * shown);
    }
}

}  // namespace Brelo::Module::Resolution
