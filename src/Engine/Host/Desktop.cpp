/*
 * Runs the current world in real time inside a window. Each turn of the loop takes the waiting SDL
 * events, decides from focus and visibility whether the world is paused, and then either rests or
 * plays. Playing turns the time since the last turn into a number of steps, shares the input among
 * them and presents once. The signal handler only stores a number, which the loop looks at between
 * turns.
 */
#include "Engine/Host/Desktop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "Engine/Core/World.h"
#include "Engine/Host/Browser.h"
#include "Engine/Host/SoundDevice.h"
#include "Engine/Host/StepClock.h"
#include "Engine/Host/Window.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// The signal that asked the game to end, if any.
std::atomic<int> toldToEnd = 0;

class FrameLoop : public Tracked {
public:
    explicit FrameLoop(const WindowOptions& options) : _window(options) {
        Browser::Opening().Add(this, [](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
        });
    }

    void Run() {
        _lastTime = Clock::now();
        while (!_world.IsQuitting() && !toldToEnd) {
            for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
            SetPaused(!_focused || !_visible);
            _world.IsPaused() ? Rest() : Play();
        }
        if (toldToEnd) Log::Debug("signal {} ends the game", toldToEnd.load());
    }

private:
    // Quit and window events take effect at once; all others wait in _input until Play hands them
    // out or Rest drops them.
    void Take(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            Log::Debug("the window was closed");
            return _world.Quit();
        }
        if (event.type != SDL_WINDOWEVENT) return _input.push_back(event);
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: _focused = false; break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: _visible = true; break;
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: _visible = false; break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            case SDL_WINDOWEVENT_EXPOSED:
                _window.Measure();
                _stale = true;
                break;
            default: break;
        }
    }

    void SetPaused(bool paused) {
        // Run calls this every turn, so only a change may go further.
        if (paused == _world.IsPaused()) return;
        Log::Debug("{}", paused ? "the game pauses: its window is hidden or has lost the focus" : "the game goes on");
        if (paused) Input::PostCancel();
        _sound.SetPaused(paused);
        _world.SetPaused(paused);
        // Time spent paused must not count as elapsed, or the first Play afterwards would ask the
        // clock for steps to cover it.
        _lastTime = Clock::now();
    }

    void Rest() {
        // A signal does not end the wait, so it is looked for now and then.
        constexpr int kWaitMilliseconds = 200;
        // Input that comes during a pause is dropped, or it would reach the world once the game
        // goes on.
        _input.clear();
        // While the window is hidden the exchange is not reached, so _stale lasts until there is
        // something to show.
        if (_visible && std::exchange(_stale, false)) _window.Present();
        // With a null pointer SDL leaves the event in its queue, where the next turn's poll finds
        // it.
        SDL_WaitEventTimeout(nullptr, kWaitMilliseconds);
    }

    void Play() {
        const Clock::time_point now = Clock::now();
        const int steps = _clock.StepsFor(Duration(now - std::exchange(_lastTime, now)).count());
        // Input stays queued for the turn that does take a step.
        if (steps == 0) return std::this_thread::sleep_for(Duration(_clock.SecondsToNextStep()));
        // The events are shared out among the steps, so that those which catch up follow the pointer's path.
        size_t posted = 0;
        // With 5 events and 2 steps, the first step gets 5 * 1 / 2 = 2 of them and the second the
        // other 3. The last step's bound is the full size, so none is left over.
        for (int step = 1; step <= steps; ++step) {
            while (posted < _input.size() * step / steps) _window.Post(_input[posted++]);
            _world.Step();
        }
        _input.clear();
        _window.Present();
        if (Time::Frame() == steps) Log::Debug("first picture");
    }

    World& _world = World::Current();
    Window _window;
    SoundDevice _sound;
    StepClock _clock;
    Clock::time_point _lastTime;
    std::vector<SDL_Event> _input;
    // Without a window manager no focus is ever given, so only losing it counts.
    bool _focused = true;
    bool _visible = true;
    bool _stale = false;
};

}  // namespace

void RunOnDesktop(const WindowOptions& options, const std::function<void()>& start) {
    // Set before `start` runs, so that a signal arriving meanwhile is seen by the loop's first
    // check.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int number) { toldToEnd = number; });
    FrameLoop loop(options);
    start();
    loop.Run();
}

}  // namespace Engine
