#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "Engine/Core/World.h"

namespace Engine {

class Component;
class RunningRoutine;

// What a routine waits for. Made by the functions below it.
class Wait {
public:
    Wait(Phase phase, std::function<bool()> isOver) : phase(phase), isOver(std::move(isOver)) {}

    Phase phase;
    std::function<bool()> isOver;
};

// Game seconds; 0 is the next frame.
Wait Seconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait NextContactStep();
// Does not block when the condition holds already.
Wait Until(std::function<bool()> condition);

// The return type of a step sequence. It does nothing until Component::StartRoutine takes it or another routine awaits
// it. It can await a Wait, a Routine, or any handle with IsDone(): a tween, a track entry, a scene load, a routine.
// Take arguments by value, and name a lambda that captures more than pointers and Refs before the co_await line:
// g++ 12 destroys such temporaries twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        bool await_ready() const { return false; }
        bool await_suspend(Frame frame) const;
        void await_resume() const {}
    };
    struct CallAwaiter {
        Frame callee;
        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Frame caller) const;
        void await_resume() const;
    };
    struct ReturnAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        promise_type() = default;
        // A member routine also ends with the thing that it is a member of, whoever started it.
        template <class Self, class... Rest>
        requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
        explicit promise_type(Self& self, Rest&...) : subject(self.GetLife()) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        WaitAwaiter await_transform(const Wait& wait);
        // The callee is a temporary of the co_await expression, so it lasts until that is over.
        CallAwaiter await_transform(Routine&& callee) { return {callee._frame}; }
        template <class Handle>
        requires requires(const Handle& handle) { handle.IsDone(); }
        WaitAwaiter await_transform(const Handle& handle) {
            return await_transform(Until([handle] { return handle.IsDone(); }));
        }

        Life subject;
        RunningRoutine* run = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// Harmless once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // Runs the routine to its first wait. Component::StartRoutine is the usual way here.
    RoutineHandle(Component& owner, Routine routine);

    bool IsDone() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> _run;
};

}  // namespace Engine
