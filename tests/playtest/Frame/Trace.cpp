/*
 * Writes scenes, aims and pointer events as lines of text. Enter restarts the clock that Note's
 * times are counted from, so it has to come before the notes of its scene. Places are given in
 * window pixels with y from the top, which is why y is taken from the screen's height.
 */
#include "Frame/Trace.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Component.h"

namespace Playtest {
namespace {

// "" for nothing, "?" for a place that the game gives no name.
std::string Named(const std::optional<Spot>& spot) {
    const auto seen = spot ? spot->SeenAs() : std::nullopt;
    return seen ? fmt::format("{} {:.0f} {:.0f}", seen->first, seen->second.x, seen->second.y) : spot ? "?" : "";
}

}  // namespace

using namespace Engine;

Trace::Trace(const std::filesystem::path& file) : _file(file) {
    if (!_file) throw std::runtime_error("cannot write " + file.string());
    // Written to the terminal, it stays in order with the log.
    _file << std::unitbuf;
}

void Trace::Enter(const std::string& scene) {
    _file << "scene " << scene << '\n';
    _openedAt = Time::UnscaledNow();
}

void Trace::Aim(const Gesture& gesture) {
    // A gesture without legs has no goal, and the last field of the line stays empty.
    const auto goal = gesture.legs.empty() ? std::nullopt : gesture.legs.front().anchor;
    _file << fmt::format("aim {}; {}; {}\n", gesture.step, Named(gesture.grab), Named(goal));
}

void Trace::WayLeft(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    _file << "rest";
    for (const Vec2& point : points) _file << fmt::format(" {:.0f} {:.0f}", point.x, Screen::Height() - point.y);
    _file << '\n';
}

void Trace::Note(const Hand* hand) {
    for (const Touch& touch : Input::Pointers()) {
        // A resting pointer changes nothing, so it gets no line.
        if (touch.phase == TouchPhase::Stationary) continue;
        const char* deed = touch.phase == TouchPhase::Began ? "down" : touch.IsOver() ? "up" : "move";
        _file << fmt::format("{:.3f} {} {:.0f} {:.0f}", Time::UnscaledNow() - _openedAt, deed, touch.position.x,
                             Screen::Height() - touch.position.y);
        if (hand && hand->HasArrived()) _file << " there";
        // Named gives "" only when there is no anchor, so an anchor without a name still prints
        // "?".
        if (const std::string goal = hand ? Named(hand->Anchor()) : ""; !goal.empty()) _file << "; " << goal;
        _file << '\n';
    }
}

}  // namespace Playtest
