/*
 * Slides the content by its local position, which Range limits and Overshoot measures against.
 * OnBeginDrag fixes the grip and OnDrag moves the content to keep it. OnLateUpdate learns a
 * velocity from that movement, or after the release lets Glide spend it and pull back what is past
 * the end. It also reports a changed position, whatever moved the content.
 */
#include "Engine/Ui/ScrollView.h"

#include "Engine/Content/Fields.h"

namespace Engine {
namespace {
// Shares of the finger's way, and of a speed or a gap in each step.
constexpr float kEdgeResistance = 0.65f;
constexpr float kGlideKept = 0.965f;
constexpr float kSpringBack = 0.2f;
constexpr float kVelocityFollow = 0.35f;
// Canvas units.
constexpr float kRest = 0.05f;
constexpr float kWheelStep = 60;
}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Required("content", &ScrollView::content)
        .Optional("horizontal", &ScrollView::horizontal)
        .Optional("vertical", &ScrollView::vertical)
        .Optional("bounded", &ScrollView::bounded)
        .Optional("inertia", &ScrollView::inertia);
}

Rect ScrollView::Range() const {
    const Rect view = RectTransform::Of(content->Object().Parent()).Bounds();
    const Rect own = content->Bounds();
    // Content smaller than the view rests at the place its pivot names.
    const Vec2 spare = glm::max(view.Size() - own.Size(), 0.0f);
    // A view from -100 to 100 with content from -500 to 0 gives 100 to 400. When the content is
    // smaller, the spare room makes both ends meet in one resting place.
    return {view.max - own.max - spare * (1.0f - content->Pivot()), view.min - own.min + spare * content->Pivot()};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect range = Range();
    return bounded ? (position - glm::max(range.min, glm::min(position, range.max))) * Axes() : Vec2();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // At least 1, so that content which fits exactly does not divide by zero.
    return (range.max - content->LocalPosition()) / glm::max(range.Size(), 1.0f);
}

void ScrollView::SetVerticalPosition(float position) {
    content->Place();
    // From max to min, because raising the content brings its bottom into view.
    content->Object().SetLocalY(Lerp(Range().max.y, Range().min.y, position));
    _velocity = {};
}

void ScrollView::Wheel(float notches) {
    const Vec2 position = content->LocalPosition() - Vec2(0, notches * kWheelStep);
    content->SetLocalPosition(position - Overshoot(position));
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    if (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical) return true;
    // A drag across the direction is still taken when no scroll view further up could have it.
    return !Object().Parent() || !Object().Parent()->GetComponentInParent<ScrollView>();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _velocity = {};
    _grip = content->AnchoredPosition() - content->Object().Parent()->ToLocal(event.pressWorld);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // OnDisable may have ended the drag while the finger is still down.
    if (!_dragging) return;
    const Vec2 wanted = _grip + content->Object().Parent()->ToLocal(event.world);
    const Vec2 position = content->LocalPosition() + (wanted - content->AnchoredPosition()) * Axes();
    // Past the end 0.35 of the way remains: 100 too far shows as 35.
    content->SetLocalPosition(position - Overshoot(position) * kEdgeResistance);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    if (!inertia) _velocity = {};
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollView::Glide() {
    const Vec2 over = Overshoot(content->LocalPosition());
    _velocity *= over == Vec2() ? kGlideKept : 0.5f;
    if (length(_velocity) < kRest) _velocity = {};
    // A gap under 10 * 0.05 = 0.5 closes in one step; a larger one loses a fifth each step.
    const Vec2 move = _velocity - over * (length(over) < 10 * kRest ? 1 : kSpringBack);
    if (move != Vec2()) content->SetLocalPosition(content->LocalPosition() + move);
}

void ScrollView::OnLateUpdate() {
    if (_dragging) {
        // Smoothed over steps, so a finger that rests before letting go leaves little to glide on.
        _velocity = Lerp(_velocity, content->AnchoredPosition() - _lastPosition, kVelocityFollow);
    } else {
        Glide();
    }
    const Vec2 position = content->AnchoredPosition();
    if (std::exchange(_lastPosition, position) != position) onValueChanged(NormalizedPosition());
}

}  // namespace Engine
