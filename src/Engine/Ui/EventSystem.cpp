/*
 * Follows each touch, and the mouse while no pointer is down, and sends the pointer and drag calls
 * to the objects concerned. Follow finds the graphic under a touch, lets Hover bring enters and
 * exits up to date, and then goes on to Press, Drag or Release. What has to last from one step to
 * the next is kept in a Pointer for each finger id. Its objects are held by Ref, because a handler
 * may destroy them between or during the calls.
 */
#include "Engine/Ui/EventSystem.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ScrollView.h"

namespace Engine {
namespace {

// As a share of the view's height; small fingers wobble.
constexpr float kDragThreshold = 0.02f;

// A window narrower than the view is letterboxed, and its own height would ask a tall window for a longer swipe.
float ViewHeight() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->PixelViewport().Size().y : float(Screen::Height());
}

// Calls the hook on each running component of the object that implements Handler. A null object
// gets nothing, so callers need not check. The object is tested again every round, as a handler
// may have destroyed it.
template <class Handler>
void Send(const Ref<GameObject>& object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    // By index, since a handler may add components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsRunning()) component.RunHook([&] { (handler->*hook)(event); });
    }
}

// Climbs from the object itself to the root and returns the first object with a running, accepting
// handler. It returns the object, not the component, so a later Send reaches all such handlers on
// it.
template <class Handler>
GameObject* Nearest(GameObject* object, const auto& accepts) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* handler = dynamic_cast<const Handler*>(component.get());
            if (handler && component->IsRunning() && accepts(*handler)) return object;
        }
    }
    return nullptr;
}

bool Holds(const std::vector<Ref<GameObject>>& objects, const GameObject* object) {
    return object && std::ranges::count(objects, object, &Ref<GameObject>::Get) > 0;
}

// Compared from left to right: an overlay beats any camera, then come the higher camera depth, the
// higher sorting order and the lower z.
auto Frontness(const Canvas& canvas) {
    const Camera* camera = canvas.ViewCamera();
    return std::tuple(!camera, camera ? camera->depth : 0, canvas.sortingOrder, -canvas.Object().Z());
}

}  // namespace

Graphic* EventSystem::GraphicAt(Vec2 screenPoint) {
    const Canvas* front = nullptr;
    Graphic* found = nullptr;
    for (const Canvas* canvas : Roster<Canvas>::Running()) {
        // Only a canvas strictly behind the current find is skipped, so on a tie the later one in
        // the roster wins. A canvas without a hit never becomes the front one and hides nothing.
        if (front && Frontness(*canvas) < Frontness(*front)) continue;
        if (Graphic* graphic = canvas->GraphicAt(screenPoint)) {
            found = graphic;
            front = canvas;
        }
    }
    return found;
}

bool EventSystem::IsOverUi(Vec2 screenPoint) {
    // Fresh presses are matched by exact position, so the caller has to pass the touch's own
    // point.
    return std::ranges::count(World::Get<EventSystem>()._freshPresses, screenPoint) > 0 || GraphicAt(screenPoint);
}

// Lays out a newly loaded scene at once, without waiting for the next Layout phase.
EventSystem::EventSystem() { Scenes::Loaded().Add(this, &Canvas::RefreshAll); }

void EventSystem::Step(Phase phase) {
    if (phase == Phase::Layout) Canvas::RefreshAll();
    if (phase != Phase::Pointers) return;
    _freshPresses.clear();
    // Goes over a copy, so that handlers called from Follow cannot disturb the loop if the list
    // changes.
    for (const Touch& touch : std::vector(Input::Pointers())) Follow(touch);
    if (Input::Pointers().empty()) FollowIdleMouse();
}

void EventSystem::FollowIdleMouse() {
    Pointer& mouse = _pointers[Input::kMouseId];
    mouse.event = {.pointerId = Input::kMouseId, .position = Input::GetMouse().position};
    const Graphic* hit = Input::IsMousePresent() ? GraphicAt(mouse.event.position) : nullptr;
    Hover(mouse, hit);

    const float notches = Input::GetMouse().wheel.y;
    if (!hit || notches == 0) return;
    const auto scrollsDown = [](const ScrollView& view) { return view.vertical; };
    if (GameObject* view = Nearest<ScrollView>(&hit->Object(), scrollsDown))
        view->GetComponent<ScrollView>()->Wheel(notches);
}

void EventSystem::Follow(const Touch& touch) {
    // A finger takes over from the mouse, whose hover would otherwise linger, since
    // FollowIdleMouse does not run while a pointer is down.
    if (touch.fingerId != Input::kMouseId) Hover(_pointers[Input::kMouseId], nullptr);
    Pointer& pointer = _pointers[touch.fingerId];
    // A cancelled touch hits nothing, so its hover empties and Release finds no reason to send a
    // click.
    Graphic* hit = touch.phase == TouchPhase::Cancelled ? nullptr : GraphicAt(touch.position);
    if (touch.phase == TouchPhase::Began) {
        pointer.canvas = hit ? hit->Object().GetComponentInParent<Canvas>() : nullptr;
        pointer.event.pointerId = touch.fingerId;
        pointer.event.pressPosition = touch.position;
    }
    const bool moved = std::exchange(pointer.event.position, touch.position) != touch.position;
    if (pointer.canvas) {
        // Both points go through the camera as it is now, so that a moving camera does not pass
        // for a movement of the finger.
        pointer.event.world = pointer.canvas->ScreenToWorld(touch.position);
        pointer.event.pressWorld = pointer.canvas->ScreenToWorld(pointer.event.pressPosition);
    }

    // Has to come before Release, which judges a click by what is hovered. A pointer that is
    // dragging something hovers over nothing.
    Hover(pointer, pointer.dragged ? nullptr : hit);
    if (touch.phase == TouchPhase::Began) return Press(pointer, hit);
    if (moved) Drag(pointer);
    if (!touch.IsOver()) return;
    Release(pointer);
    // A lifted finger is over nothing any more, while the mouse stays where it is.
    if (touch.fingerId != Input::kMouseId) Hover(pointer, nullptr);
}

// Compares the whole chains of parents, so moving between two children of one panel sends the
// panel neither an exit nor an enter. Exits go out before enters.
void EventSystem::Hover(Pointer& pointer, const Graphic* hit) {
    std::vector<Ref<GameObject>> now;
    for (GameObject* object = hit ? &hit->Object() : nullptr; object; object = object->Parent()) now.push_back(object);
    const std::vector<Ref<GameObject>> before = std::exchange(pointer.hovered, now);
    for (const Ref<GameObject>& object : before) {
        if (!Holds(now, object)) Send(object, &PointerHandler::OnPointerExit, pointer.event);
    }
    for (const Ref<GameObject>& object : now) {
        if (!Holds(before, object)) Send(object, &PointerHandler::OnPointerEnter, pointer.event);
    }
}

// A press goes to the nearest handler at or above the hit, so pressing a label reaches its button.
// The hit itself is kept as origin, because a drag looks for its own handler from there.
void EventSystem::Press(Pointer& pointer, Graphic* hit) {
    if (hit) _freshPresses.push_back(pointer.event.position);
    pointer.origin = hit ? &hit->Object() : nullptr;
    pointer.dragDecided = false;
    pointer.pressed = Nearest<PointerHandler>(pointer.origin, [](const PointerHandler&) { return true; });
    Send(pointer.pressed, &PointerHandler::OnPointerDown, pointer.event);
}

void EventSystem::Drag(Pointer& pointer) {
    const Vec2 way = pointer.event.position - pointer.event.pressPosition;
    // The drag's taker is chosen once per press, even if nobody accepts. In a view 1000 pixels
    // high that happens after 20 pixels, and the direction at that moment decides.
    if (!pointer.dragDecided && length(way) >= kDragThreshold * ViewHeight()) {
        pointer.dragDecided = true;
        pointer.dragged =
            Nearest<DragHandler>(pointer.origin, [way](const DragHandler& handler) { return handler.TakesDrag(way); });
        // Something else took the drag, such as a scroll view above a pressed button. The button
        // gets its up now and, no longer being pressed, no click at the release.
        if (pointer.dragged && pointer.dragged != pointer.pressed) {
            Hover(pointer, nullptr);
            Send(std::exchange(pointer.pressed, nullptr), &PointerHandler::OnPointerUp, pointer.event);
        }
        Send(pointer.dragged, &DragHandler::OnBeginDrag, pointer.event);
    }
    Send(pointer.dragged, &DragHandler::OnDrag, pointer.event);
}

void EventSystem::Release(Pointer& pointer) {
    const Ref<GameObject> pressed = std::exchange(pointer.pressed, nullptr);
    Send(pressed, &PointerHandler::OnPointerUp, pointer.event);
    // A click needs the pointer still to be over the pressed object or something below it, and the
    // object to have survived OnPointerUp.
    if (Holds(pointer.hovered, pressed)) Send(pressed, &PointerHandler::OnPointerClick, pointer.event);
    Send(std::exchange(pointer.dragged, nullptr), &DragHandler::OnEndDrag, pointer.event);
    pointer.origin = nullptr;
}

}  // namespace Engine
