/*
 * Sizes a canvas to its view, lays out what is below it and walks its object tree to draw it or to
 * find the graphic under a pointer. Refresh does the sizing and layout, and only an outermost
 * canvas acts on it. Drawing goes from back to front and picking from front to back, so the two
 * must agree on the order. Both stop at a nested canvas, which is drawn and picked through its own
 * calls.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Mask.h"

namespace Engine {
namespace {

// The running components of one object that matter to its canvas.
struct Element {
    explicit Element(const GameObject& object) {
        for (const auto& owned : object.Components()) {
            Component* component = owned.get();
            if (!component->IsRunning() || typeid(*component) == typeid(RectTransform)) continue;
            // A Canvas is a Renderer too, so it has to be tested before Renderer; otherwise a
            // nested canvas would be drawn as part of the outer tree.
            if (auto* found = dynamic_cast<Graphic*>(component))
                graphic = found;
            else if (auto* found = dynamic_cast<Canvas*>(component))
                canvas = found;
            else if (auto* found = dynamic_cast<Renderer*>(component))
                renderer = found;
            else if (auto* found = dynamic_cast<CanvasGroup*>(component))
                group = found;
            else if (auto* found = dynamic_cast<Mask*>(component))
                mask = found;
        }
    }

    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Renderer* renderer = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
};

struct Pen {
    const Canvas& canvas;
    DrawList& list;
    Rect clip;
    float opacity = 1;
};

// The pen comes by value, so the opacity and clip changed here reach the children but not the
// siblings. A group of 0.5 inside another of 0.5 draws at 0.25.
void DrawTree(const GameObject& object, Pen pen) {
    if (!object.IsActive()) return;
    const Element element(object);
    if (element.canvas && element.canvas != &pen.canvas) return;
    if (element.group) pen.opacity *= element.group->alpha;
    if (pen.opacity <= 0) return;

    DrawList& list = pen.list;
    const auto draw = [&](auto& drawable, float opacity) {
        list.SetMaterial(drawable.material);
        list.SetOpacity(opacity);
        drawable.RunHook([&] { drawable.Draw(list); });
    };
    Graphic* graphic = element.graphic;
    const bool hidden = element.mask && !element.mask->showGraphic;
    // Only the object's own graphic is skipped when it lies outside the clip. The children are
    // still visited, since they may reach beyond their parent.
    if (graphic && !hidden && graphic->color.a > 0 && graphic->Bounds().Overlaps(pen.clip)) draw(*graphic, pen.opacity);
    if (element.renderer) draw(*element.renderer, pen.opacity);

    // A mask that asks for a shape but has no graphic falls back to its rectangle.
    const bool shaped = element.mask && element.mask->useShape && graphic;
    if (shaped) {
        list.BeginMask();
        // Drawn at full opacity even when the group is faded or the graphic hidden, so that fading
        // does not alter the mask's shape.
        draw(*graphic, 1);
        list.EndMask();
    } else if (element.mask) {
        const Rect area = RectTransform::Of(element.mask).WorldBounds();
        list.PushClip(area);
        // The list does its own clipping; this copy serves the overlap test above for the objects
        // further down.
        pen.clip = {glm::max(pen.clip.min, area.min), glm::min(pen.clip.max, area.max)};
    }
    for (const auto& child : object.Children()) DrawTree(*child, pen);
    if (shaped) {
        list.PopMask();
    } else if (element.mask) {
        list.PopClip();
    }
}

Graphic* Pick(const GameObject& object, const Canvas& canvas, Vec2 point) {
    if (!object.IsActive()) return nullptr;
    const Element element(object);
    if (element.canvas && element.canvas != &canvas) return nullptr;
    if (element.group && !element.group->blocksRaycasts) return nullptr;
    if (element.mask && !RectTransform::Of(element.mask).Contains(point)) return nullptr;
    // Later children are drawn over earlier ones, and children over their parent, so the search
    // runs backwards and tries the object's own graphic last.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (Graphic* found = Pick(object.Child(i), canvas, point)) return found;
    }
    Graphic* graphic = element.graphic;
    return graphic && graphic->raycastTarget && graphic->RectTr().Contains(point) ? graphic : nullptr;
}

// Goes on through nested canvases, because those return early from Refresh and claim nothing
// themselves.
void ClaimRenderers(const GameObject& object, Canvas& canvas) {
    if (!object.IsActive()) return;
    if (Renderer* renderer = Element(object).renderer) renderer->drawnBy = canvas;
    for (const auto& child : object.Children()) ClaimRenderers(*child, canvas);
}

}  // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Base<Renderer>().Optional("renderMode", &Canvas::renderMode).Optional("worldCamera", &Canvas::worldCamera);
}

void Canvas::RefreshAll() {
    for (Canvas* canvas : Roster<Canvas>::Running()) canvas->Refresh();
}

Canvas::Canvas() {
    Roster<Canvas>::Join(*this);
    World::Get<EventSystem>();
}

void Canvas::OnLoaded() {
    // Something sound to measure against for whoever looks before the canvas has seen its camera.
    RectTransform& rect = RectTransform::Of(this);
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler && !rect.HasSize()) rect.SetSize(scaler->referenceResolution);
}

const Canvas* Canvas::Outer() const {
    return Object().Parent() ? Object().Parent()->GetComponentInParent<Canvas>().Get() : nullptr;
}

Camera* Canvas::ViewCamera() const {
    // A nested canvas is seen through its outermost one's camera, whatever its own mode and
    // worldCamera say.
    if (const Canvas* outer = Outer()) return outer->ViewCamera();
    if (renderMode == Mode::Overlay) return nullptr;
    return worldCamera && worldCamera->IsRunning() ? worldCamera : Camera::Main();
}

Vec2 Canvas::ScreenToWorld(Vec2 point) const {
    const Camera* camera = ViewCamera();
    return camera ? camera->ScreenToWorld(point) : point;
}

Vec2 Canvas::WorldToScreen(Vec2 point) const {
    const Camera* camera = ViewCamera();
    return camera ? camera->WorldToScreen(point) : point;
}

Rect Canvas::Bounds() const {
    const Camera* camera = ViewCamera();
    return camera ? camera->View() : Rect{{}, Screen::Size()};
}

// Gives the canvas its size in units, then scales it to cover the view. With 1920 by 1080 pixels
// and a scaler factor of 1.5 the size is 1280 by 720; a view 12.8 world units wide then needs a
// scale of 0.01. The parent's scale is divided out because the result is set as a local scale.
void Canvas::FillView() {
    const Rect view = Bounds();
    const Vec2 pixels = ViewCamera() ? ViewCamera()->PixelViewport().Size() : Screen::Size();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    const Vec2 size = pixels / (scaler ? scaler->ScaleFor(pixels) : 1);
    RectTransform::Of(this).SetSize(size);
    const Vec2 scale = view.Size() / size / (Object().Parent() ? Object().Parent()->Scale() : Vec2(1, 1));
    if (scale != LocalScale()) SetLocalScale(scale);
    if (view.Center() != Position()) SetPosition(view.Center());
}

void Canvas::Refresh() {
    if (Outer()) return;
    if (renderMode != Mode::World) FillView();
    // Comes after FillView, so that the layout works with the canvas's new size.
    RebuildLayout(this);
    ClaimRenderers(Object(), *this);
}

void Canvas::Draw(DrawList& list) { DrawTree(Object(), {*this, list, list.View()}); }

Graphic* Canvas::GraphicAt(Vec2 screenPoint) const { return Pick(Object(), *this, ScreenToWorld(screenPoint)); }

}  // namespace Engine
