/*
 * Implements a pressable, draggable object that registers with the InputManager while enabled. The
 * manager finds it through TouchCollider and its place in the list, then calls Move during a drag.
 * Move applies the axis and direction permissions first and then the boundary, using paddings that
 * RefreshColliderData worked out beforehand. Those paddings are stored, so they go stale when the
 * scale or collider changes.
 */
#include "Module/Input/Scripts/UserInput.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/CircleCollider.h"
#include "Engine/Physics/PolygonCollider.h"
#include "Module/Input/Scripts/InputManager.h"

namespace Brelo::Module::Input {

REGISTER_COMPONENT(UserInput);

void UserInput::Describe(Fields<UserInput>& fields) {
    fields.Optional("onPress", &UserInput::onPress)
        .Optional("onRelease", &UserInput::onRelease)
        .Optional("onDrag", &UserInput::onDrag)
        .Optional("useClick", &UserInput::useClick)
        .Optional("useDrag", &UserInput::useDrag)
        .Optional("interactable", &UserInput::_interactable)
        .Optional("touchCollider", &UserInput::touchCollider)
        .Optional("customPaddingLeft", &UserInput::customPaddingLeft)
        .Optional("customPaddingRight", &UserInput::customPaddingRight)
        .Optional("customPaddingTop", &UserInput::customPaddingTop)
        .Optional("customPaddingBottom", &UserInput::customPaddingBottom)
        .Optional("boundraryScreen", &UserInput::boundraryScreen)
        .Optional("allowXAxis", &UserInput::allowXAxis)
        .Optional("allowLeft", &UserInput::allowLeft)
        .Optional("allowRight", &UserInput::allowRight)
        .Optional("allowYAxis", &UserInput::allowYAxis)
        .Optional("allowUp", &UserInput::allowUp)
        .Optional("allowDown", &UserInput::allowDown);
}

void UserInput::OnCreate() {
    // An object without any collider gets a circle, so that the manager does not drop it from the
    // list.
    if (!TouchCollider()) touchCollider = Object().AddComponent<CircleCollider>();
    SaveStartPosition();
    // The paddings stay 0 for a target that is not draggable yet, so turning useDrag on later
    // calls for RefreshColliderData.
    if (!useDrag) return;
    RefreshScreenLimits();
    RefreshColliderData();
}

void UserInput::OnEnable() { InputManager::Instance().Add(*this); }

void UserInput::OnDisable() {
    // Asking whether the manager exists first matters at shutdown, when it may be gone before its
    // targets.
    if (InputManager::Exist()) InputManager::Instance().Remove(*this);
}

void UserInput::SetInteractable(bool interactable) {
    if (interactable) {
        InputManager::Instance().Add(*this);
    } else {
        // If the target is pressed at this moment, the press ends without onRelease.
        InputManager::Instance().Remove(*this);
    }
    _interactable = interactable;
}

void UserInput::RemoveAllListeners() {
    for (UserInputEvent* event : {&onPress, &onRelease, &onDrag}) event->RemoveAll();
}

Ref<Collider> UserInput::TouchCollider() {
    if (!touchCollider) touchCollider = GetComponent<CircleCollider>();
    if (!touchCollider) touchCollider = GetComponent<BoxCollider>();
    if (!touchCollider) touchCollider = GetComponent<Collider>();
    if (!touchCollider) return nullptr;
    // Worked out on each call, so it stays right after touchCollider is reassigned. Whatever is
    // neither circle nor box counts as a polygon.
    colliderType = dynamic_cast<CircleCollider*>(touchCollider.Get()) ? EColliderType::Circle
                   : dynamic_cast<BoxCollider*>(touchCollider.Get())  ? EColliderType::Box
                                                                      : EColliderType::Polygon;
    return touchCollider;
}

void UserInput::RefreshColliderData() {
    if (!TouchCollider()) return;
    Vec2 scale = Object().Scale();
    // A circle stays round under uneven scale, and the larger side sets its size: a scale of 2 by
    // 1 counts as 2 by 2.
    if (colliderType == EColliderType::Circle) scale = Vec2(std::max(scale.x, scale.y));
    const Vec2 half = touchCollider->LocalExtent().Size() / 2.0f;
    // Distances from the object's position to the collider's edges, which differ when there is an
    // offset. With a half width of 1, an offset of 0.25 and a scale of 2, the left is 1.5 and the
    // right 2.5.
    const Vec2 below = (half - touchCollider->offset) * scale, above = (half + touchCollider->offset) * scale;
    _paddingLeft = below.x + customPaddingLeft;
    _paddingRight = above.x + customPaddingRight;
    _paddingTop = above.y + customPaddingTop;
    _paddingBottom = below.y + customPaddingBottom;
}

void UserInput::ModifyCollsionRadius(float radius) {
    if (!TouchCollider()) return;
    if (colliderType != EColliderType::Circle) return Log::Error("원형 콜라이더를 찾을 수 없습니다. {}", Name());
    // The cast relies on the type that TouchCollider has just refreshed. The paddings are not
    // recomputed here.
    static_cast<CircleCollider&>(*touchCollider).radius = radius;
}

void UserInput::ModifyCollisionSize(Vec2 size) {
    if (!TouchCollider()) return;
    if (colliderType != EColliderType::Box) return Log::Error("박스 콜라이더를 찾을 수 없습니다. {}", Name());
    static_cast<BoxCollider&>(*touchCollider).size = size;
}

void UserInput::Move(Vec2 destination) {
    const Vec2 from = Position();
    Vec2 to = destination;
    // Directions are judged from the current position, so a forbidden one keeps the old coordinate
    // while the other axis still moves.
    if (!allowXAxis || (!allowLeft && to.x < from.x) || (!allowRight && to.x > from.x)) to.x = from.x;
    if (!allowYAxis || (!allowDown && to.y < from.y) || (!allowUp && to.y > from.y)) to.y = from.y;

    if (const std::optional<Rect> area = MovableArea(); area && boundraryScreen) {
        // Not std::clamp: a target may be larger than its area.
        const Vec2 low = area->min + Vec2(_paddingLeft, _paddingBottom);
        const Vec2 high = area->max - Vec2(_paddingRight, _paddingTop);
        // With an area from -5 to 5 and paddings of 1, x is held between -4 and 4, so a request
        // for 6 gives 4. A locked axis is not pulled into the area.
        if (allowXAxis) to.x = to.x < low.x ? low.x : std::min(to.x, high.x);
        if (allowYAxis) to.y = to.y > high.y ? high.y : std::max(to.y, low.y);
    }
    SetPosition(to);
}

std::optional<Rect> UserInput::MovableArea() {
    InputManager& manager = InputManager::Instance();
    if (const Ref<BoxCollider> box = manager.MovableBoundary) {
        return Rect::Around(box->Position() + box->offset, box->size);
    }
    // Without a box or a camera there is no area, and Move goes unbounded.
    if (!manager.MainCamera()) return std::nullopt;
    // Refreshed on each call, so a change of zoom or window shape takes effect at the next move.
    RefreshScreenLimits();
    return Rect::Around(manager.MainCamera()->Position(), 2.0f * Vec2(_limitScreenHorizontal, _limitScreenVertical));
}

void UserInput::RefreshScreenLimits() {
    const Ref<Camera> camera = InputManager::Instance().MainCamera();
    if (!camera) return;
    // The view's shape, not the window's: a window narrower than the view's letterbox has bars above and below, and
    // its own shape would keep the tools in a band down the middle.
    _ratio = std::min(InputManager::MaxScreenRatio, camera->Aspect());
    // Both limits are half sizes, which MovableArea doubles. With an orthographicSize of 5, an
    // aspect of 2 gives 10 across, while 2.4 is capped at 2.16666 and gives about 10.83.
    _limitScreenVertical = camera->orthographicSize;
    _limitScreenHorizontal = _limitScreenVertical * _ratio;
}

int UserInput::GetZOrder() const {
    // A sprite is preferred to other renderers, and the first one found decides, even if another
    // child is drawn higher. With no picture the order is 0.
    Ref<Renderer> picture = GetComponentInChildren<SpriteRenderer>();
    if (!picture) picture = GetComponentInChildren<Renderer>();
    return picture ? picture->sortingOrder : 0;
}

}  // namespace Brelo::Module::Input
