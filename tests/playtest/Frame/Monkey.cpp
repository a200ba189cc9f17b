/*
 * Turns random numbers into presses, and presses into gestures. NextPress picks a point and
 * GestureAt makes a hold, a tap, a drag or a rub of it, while Spares turns down testers' objects,
 * and ways out unless mayLeave is set. A point turned down becomes a gesture that just watches, so
 * a caller must expect a turn without a press.
 */
#include "Frame/Monkey.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Ui/EventSystem.h"
#include "Module/Core/Scripts/BackKey.h"
#include "Module/Input/Scripts/InputManager.h"

namespace Playtest {
namespace {

const GameObject* PressedAt(Vec2 point) {
    if (const Graphic* hit = EventSystem::GraphicAt(point)) return &hit->Object();
    if (!Camera::Main()) return nullptr;
    const auto target = Brelo::Module::Input::InputManager::Instance().TargetAt(Camera::Main()->ScreenToWorld(point));
    return target ? &target->Object() : nullptr;
}

// A debug build shows these, and one of them wipes the child's stickers.
bool IsForTesters(const GameObject* object) {
    return object && (object->name == "testers" || IsForTesters(object->Parent()));
}

}  // namespace

bool IsWayOut(const GameObject& object) {
    const std::string name = ToLower(object.name);
    const bool isNamedSo = name.find("back") != name.npos || name.find("home") != name.npos;
    // Asks the parents too, so a picture deep inside an exit button counts as the way out.
    return object.tag == "exit" || object.GetComponent<Brelo::Module::Core::BackKey>() ||
           (isNamedSo && object.GetComponent<Brelo::Module::Core::CustomUIButton>()) ||
           (object.Parent() && IsWayOut(*object.Parent()));
}

Vec2 Monkey::AnyPoint() { return Vec2{Between(0, 1), Between(0, 1)} * Screen::Size(); }

bool Monkey::Spares(Vec2 screenPoint) const {
    const GameObject* pressed = PressedAt(screenPoint);
    return IsForTesters(pressed) || (pressed && !mayLeave && IsWayOut(*pressed));
}

std::optional<Vec2> Monkey::NextPress() {
    Vec2 point = AnyPoint();
    if (const auto things = Touchables(); !things.empty() && Chance(0.5f)) {
        point = Spot(things[_chance() % things.size()]).TouchPoint().value();
    }
    return Spares(point) ? std::nullopt : std::optional(point);
}

Gesture Monkey::GestureAt(std::optional<Vec2> screenPoint) {
    // Spares is asked again here, since a caller may pass a point that did not come from
    // NextPress.
    if (!screenPoint || !Rect{{0, 0}, Screen::Size()}.Contains(*screenPoint) || Spares(*screenPoint)) return Watch();

    Gesture gesture = Drag("monkey", Spot::Pixel(*screenPoint));
    const float kind = Between(0, 1);
    if (kind < 0.15f) return gesture.Stay(Between(0.3f, 1.5f));
    if (kind < 0.5f) return gesture;
    gesture.Speed(Between(4, 40));
    // A draw of 0.7 drags through one to three further points; 0.9 does the same and adds a rub.
    for (int legs = 1 + _chance() % 3; legs > 0; --legs) gesture.To(Spot::Pixel(AnyPoint()));
    return kind < 0.85f ? gesture : gesture.Rub({2, 1}, Between(0.3f, 1.5f));
}

}  // namespace Playtest
