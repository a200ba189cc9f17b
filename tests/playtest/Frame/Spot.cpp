/*
 * Turns world points, objects and controls into screen pixels and works out where a press would
 * land on them. Each Spot wraps a function that runs again at every OnScreen call, so the answer
 * follows moving objects and the camera. For an object with an input or a UI rectangle, TouchPoint
 * goes further: Search tries points over its area until the hit test names that same object. The
 * functions at the end tell what is visible, touchable or covered.
 */
#include "Frame/Spot.h"

#include "Engine/Graphics/Roster.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteMask.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/EventSystem.h"
#include "Module/Core/Scripts/CustomUIButton.h"
#include "Module/Input/Scripts/InputManager.h"

namespace Playtest {
namespace {

using Brelo::Module::Core::CustomUIButton;
using Brelo::Module::Input::InputManager;
using Brelo::Module::Input::UserInput;

Vec2 ToScreen(Vec2 point, const GameObject* seenAs = nullptr) {
    if (const Canvas* canvas = seenAs ? seenAs->GetComponentInParent<Canvas>() : nullptr) {
        return canvas->WorldToScreen(point);
    }
    return Camera::Main() ? Camera::Main()->WorldToScreen(point) : point;
}

// The collider that was named wins, then the one that belongs to the input, then the object's own.
// Only an object without any of these falls back to its UI rectangle or its position.
Rect AreaOf(const GameObject& object, const Component* named) {
    const Collider* collider = dynamic_cast<const Collider*>(named);
    if (UserInput* input = object.GetComponent<UserInput>(); input && !collider) collider = input->TouchCollider();
    if (!collider) collider = object.GetComponent<Collider>();
    if (collider) return collider->Bounds();
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    return rect ? rect->WorldBounds() : Rect::Around(object.Position());
}

// What the child sees: the bars of a letterboxed window show nothing.
bool IsOnScreen(Vec2 point) {
    const Ref<Camera> camera = Camera::Main();
    return (camera ? camera->PixelViewport() : Rect{{0, 0}, Screen::Size()}).Contains(point);
}

// The middle if that will do, or else the nearest point of a grid that does, a little in from any edge.
std::optional<Vec2> Search(const Rect& area, const GameObject& object, const std::function<bool(Vec2)>& reaches) {
    constexpr int kRings = 5;
    const float margin = 0.03f * PixelsPerUnit();
    const auto works = [&](Vec2 point) { return IsOnScreen(point) && reaches(point); };
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int x = -ring; x <= ring; ++x) {
            // Walks only the rim of the ring. Ring 2 takes every y from -2 to 2 at x = -2 and x =
            // 2, but just -2 and 2 between them. Ring 0 gets a step of 1, since a step of 0 would
            // never end.
            for (int y = -ring; y <= ring; y += std::abs(x) == ring ? 1 : 2 * ring) {
                // Dividing by 11 keeps the outermost ring inside the area: it lies 5/11 of the
                // size from the middle, and the edge 1/2.
                const Vec2 point = ToScreen(area.Center() + area.Size() * Vec2(x, y) / (2.0f * kRings + 1), &object);
                if (works(point) && works(point + margin) && works(point - margin)) return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> ReachControl(const GameObject& object) {
    if (const Control* control = object.GetComponent<Control>(); control && !control->Interactable()) return {};
    if (const CustomUIButton* button = object.GetComponent<CustomUIButton>()) {
        if (!button->IsRunning() || !button->Interactouble) return {};
    }
    return Search(AreaOf(object, nullptr), object, [&](Vec2 point) {
        const Graphic* hit = EventSystem::GraphicAt(point);
        return hit && hit->Object().IsUnder(object);
    });
}

std::optional<Vec2> ReachTarget(UserInput& input) {
    InputManager& manager = InputManager::Instance();
    if (manager.Pause || !input.Interactable() || !input.TouchCollider() || !Camera::Main()) return {};
    return Search(input.TouchCollider()->Bounds(), input.Object(), [&](Vec2 point) {
        // The pixel goes back to the world for the manager's own test, and a graphic over it rules
        // it out even if the target matches.
        return manager.TargetAt(Camera::Main()->ScreenToWorld(point)) == &input && !EventSystem::GraphicAt(point);
    });
}

}  // namespace

Spot::Spot(Vec2 worldPoint) : _locate([worldPoint] { return ToScreen(worldPoint); }) {}

void Spot::Follow(ObjectRef object) {
    // The component is copied into the function here, so the constructor has to set _component
    // before it calls Follow.
    _object = _named = object;
    _locate = [object, named = _component]() -> std::optional<Vec2> {
        if (!object || !object->IsActive()) return std::nullopt;
        return ToScreen(AreaOf(*object, named).Center(), object);
    };
}

Spot Spot::OriginOf(ObjectRef object) {
    Spot spot;
    // _object stays empty, so TouchPoint tests this very point and doesn't search the collider's
    // area, while _named still lets SeenAs tell what it is. operator+ relies on the same split.
    spot._named = object;
    spot._locate = [object]() -> std::optional<Vec2> {
        if (!object || !object->IsActive()) return std::nullopt;
        return ToScreen(object->Position(), object);
    };
    return spot;
}

Spot Spot::Pixel(Vec2 screenPoint) {
    Spot spot;
    spot._isPixel = true;
    spot._locate = [screenPoint] { return screenPoint; };
    return spot;
}

Spot Spot::operator+(Vec2 offset) const {
    Spot spot;
    spot._named = _named;
    spot._component = _component;
    spot._locate = [base = *this, offset] {
        const std::optional<Vec2> point = base.OnScreen();
        return point ? *point + offset * PixelsPerUnit() : point;
    };
    return spot;
}

std::optional<Vec2> Spot::TouchPoint() const {
    const std::optional<Vec2> point = OnScreen();
    if (!point || _isPixel) return point;
    if (_object) {
        // An input on the object itself comes before its UI rectangle, and one on a child is the
        // last resort. Each return is final: a target that can't be reached doesn't fall back to
        // the plain point.
        if (UserInput* input = _object->GetComponent<UserInput>()) return ReachTarget(*input);
        if (_object->GetComponent<RectTransform>()) return ReachControl(*_object);
        if (UserInput* input = _object->GetComponentInChildren<UserInput>()) return ReachTarget(*input);
    }
    return IsOnScreen(*point) && !EventSystem::GraphicAt(*point) ? point : std::nullopt;
}

std::optional<std::pair<std::string, Vec2>> Spot::SeenAs() const {
    // A control stands where the window's size puts it, and the line of what is in view cannot say when it takes a
    // press.
    if (!_named || !_named->IsActive() || !Camera::Main() || _named->GetComponentInParent<Canvas>())
        return std::nullopt;
    const Collider* collider = dynamic_cast<const Collider*>(_component.Get());
    if (UserInput* input = _named->GetComponent<UserInput>(); input && !collider) collider = input->TouchCollider();
    if (!collider) collider = _named->GetComponent<Collider>();
    if (!collider || !collider->IsRunning()) return std::nullopt;
    const Rect box = collider->Bounds();
    // Screen y grows upwards and the window's downwards: with a height of 720, a middle at 500
    // becomes 220.
    const Vec2 middle = (Camera::Main()->WorldToScreen(box.min) + Camera::Main()->WorldToScreen(box.max)) / 2.0f;
    return std::pair(collider->Object().Path(), Vec2(middle.x, Screen::Height() - middle.y));
}

bool IsSeen(const GameObject& object) {
    const Ref<Renderer> picture = object.GetComponent<Renderer>();
    if (!object.IsActive() || !picture || !picture->IsRunning()) return false;
    const Vec2 middle = picture->Bounds().Center();
    if (!IsOnScreen(ToScreen(middle, &object))) return false;
    if (picture->maskInteraction != MaskInteraction::Inside) return true;
    // One running mask is enough. It must cover the picture's sorting order, and its sprite's box,
    // not its outline, must hold the middle.
    return std::ranges::any_of(Roster<SpriteMask>::Running(), [&](const SpriteMask* mask) {
        return mask->sprite && mask->Covers(picture->sortingOrder) &&
               (mask->Object().ToWorld() * mask->sprite->Bounds()).Contains(middle);
    });
}

// Taking the difference of two points cancels where the camera stands. With no camera the result
// is 1.
float PixelsPerUnit() { return ToScreen({0, 1}).y - ToScreen({0, 0}).y; }

std::vector<Ref<GameObject>> Touchables() {
    std::vector<Ref<GameObject>> found;
    for (Component* component : GameObject::Root().GetComponentsInChildren<Component>()) {
        const bool takesPresses = dynamic_cast<UserInput*>(component) || dynamic_cast<PointerHandler*>(component);
        if (takesPresses && CanTouch(component)) found.push_back(component->Object());
    }
    return found;
}

bool IsScreenCovered() {
    // All four places have to be hit, so a panel over just one half of the screen doesn't count.
    return std::ranges::all_of(std::array<Vec2, 4>{{{0.2f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.2f}, {0.8f, 0.8f}}},
                               [](Vec2 place) { return EventSystem::GraphicAt(place * Screen::Size()) != nullptr; });
}

}  // namespace Playtest
