/*
 * Builds gestures as a list of legs, which Hand later follows in order. Each builder appends to
 * the list and returns the same gesture, so calls can be chained and their order is the order of
 * the movement.
 */
#include "Frame/Gesture.h"

namespace Playtest {

Gesture& Gesture::To(Spot target) {
    // With no seconds, the leg ends on arrival.
    legs.push_back({.anchor = std::move(target)});
    return *this;
}

Gesture& Gesture::Along(const std::vector<Vec2>& worldPoints) {
    for (const Vec2& point : worldPoints) To(point);
    return *this;
}

Gesture& Gesture::Over(Rect area, float rowGap) {
    // Rounds up, so rows are never further apart than asked: a height of 1 with a gap of 0.3 gives
    // 4 gaps, hence 5 rows 0.25 apart. At least one gap keeps the division below valid for a flat
    // area.
    const int gaps = std::max(1, static_cast<int>(std::ceil(area.Size().y / rowGap)));
    Vec2 ends{area.min.x, area.max.x};
    // Swapping the ends makes each row start on the side where the last one stopped.
    for (int row = 0; row <= gaps; ++row, std::swap(ends[0], ends[1])) {
        const float y = Lerp(area.max.y, area.min.y, float(row) / gaps);
        To(Vec2(ends[0], y)).To(Vec2(ends[1], y));
    }
    return *this;
}

Gesture& Gesture::Stay(float seconds) {
    legs.push_back({.seconds = seconds});
    return *this;
}

Gesture& Gesture::Rub(Vec2 size, float seconds) {
    // Quick along the longer side and slow along the other, at rates that never fall into step.
    const Vec2 rates = size.x >= size.y ? Vec2(1.5f, 0.37f) : Vec2(0.37f, 1.5f);
    // The sine starts at 0, so the rub begins without a jump, and swings by half the size to
    // either side.
    legs.push_back(
        {.seconds = seconds, .offset = [=](float t) { return size / 2.0f * glm::sin(2 * kPi * t * rates); }});
    return *this;
}

Gesture& Gesture::Circle(float radius, float turns) {
    const float degreesPerSecond = turns < 0 ? -360 : 360;
    // At one turn a second, the turns are also the seconds: -0.5 runs for half a second and ends
    // at -180 degrees.
    legs.push_back({.seconds = std::abs(turns), .offset = [=](float t) {
                        return Rotated({radius, 0}, degreesPerSecond * t);
                    }});
    return *this;
}

Gesture::operator bool() const {
    // Only the first leg is checked, so later targets may still be out of sight when the gesture
    // begins.
    return (legs.empty() || !legs.front().anchor || legs.front().anchor->OnScreen()) && CanTouch(grab);
}

Gesture Tap(std::string step, Spot target) { return Drag(std::move(step), std::move(target)); }
Gesture Hold(std::string step, Spot target, float seconds) { return Drag(step, target).Stay(seconds); }
Gesture Drag(std::string step, Spot thing) { return {.step = std::move(step), .grab = std::move(thing)}; }
Gesture Watch(std::string step) { return {.step = std::move(step)}; }

Gesture FirstOf(std::initializer_list<Gesture> gestures) {
    // The order of the list is the order of preference.
    const auto first = std::ranges::find_if(gestures, [](const Gesture& gesture) { return bool(gesture); });
    return first == gestures.end() ? Watch() : *first;
}

}  // namespace Playtest
