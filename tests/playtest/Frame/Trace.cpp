#include "Frame/Trace.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Component.h"

namespace Playtest {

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

void Trace::Note() {
    for (const Touch& touch : Input::Pointers()) {
        if (touch.phase == TouchPhase::Stationary) continue;
        const char* deed = touch.phase == TouchPhase::Began ? "down" : touch.IsOver() ? "up" : "move";
        _file << fmt::format("{:.3f} {} {:.0f} {:.0f}\n", Time::UnscaledNow() - _openedAt, deed, touch.position.x,
                             Screen::Height() - touch.position.y);
    }
}

}  // namespace Playtest
