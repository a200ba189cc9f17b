/*
 * Runs coroutines on behalf of components. A new routine runs at once up to its first unfinished
 * wait, which is stored in its run; the scheduler then tests that wait in the matching phase and
 * resumes the innermost frame. When one routine awaits another, the callee becomes innermost, and
 * the caller takes over again when it returns. Stopping only marks a run as over, and the
 * destruction phase frees it.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Scene/Component.h"

namespace Engine {

class RunningRoutine : public Tracked {
public:
    // The member innermost must stay declared before _routine, so that it reads the frame before
    // the routine is moved.
    RunningRoutine(Component& owner, Routine routine)
        : innermost(routine._frame), _routine(std::move(routine)), _owner(owner), _epoch(owner._routineEpoch) {
        innermost.promise().run = this;
    }

    bool IsOver() const {
        // StopAllRoutines raises the owner's count: a run started at 0 is over once it is 1, while
        // one started afterwards carries 1 and goes on.
        if (stopped || !_owner || _owner->_routineEpoch != _epoch) return true;
        // Callers are checked too, so a dead subject anywhere in the chain ends the whole run.
        for (Routine::Frame frame = innermost; frame; frame = frame.promise().caller) {
            const Life subject = frame.promise().subject;
            if (subject.slot != 0 && !subject.IsAlive()) return true;
        }
        return false;
    }

    void Resume() {
        innermost.resume();
        if (!_routine._frame.done()) return;
        stopped = true;
        if (const std::exception_ptr failure = _routine._frame.promise().failure) {
            _owner->RunHook([&] { std::rethrow_exception(failure); });
        }
    }

    Routine::Frame innermost;
    Wait wait{Phase::Routines, {}};
    bool stopped = false;

private:
    Routine _routine;
    Ref<Component> _owner;
    int _epoch;
};

namespace {

class Scheduler : public System {
public:
    void Step(Phase phase) override {
        if (phase == Phase::Destruction) std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
        if (phase != Phase::Routines && phase != Phase::Contacts && phase != Phase::EndOfFrame) return;
        // Raised before the loop, so a NextPass wait made during pass 5 holds until pass 6 and
        // cannot end in the pass that made it.
        ++pass;
        for (size_t i = 0; i < runs.size(); ++i) {
            // A resumed routine may start others and make the vector grow; the run itself lives on
            // the heap, so this reference holds.
            RunningRoutine& run = *runs[i];
            if (run.wait.phase != phase || run.IsOver()) continue;
            try {
                // The condition is foreign code when it comes from Until, and if it throws, only
                // this run is stopped.
                if (run.wait.isOver()) run.Resume();
            } catch (const std::exception& error) {
                run.stopped = true;
                Log::Error("waiting routine: {}", error.what());
            }
        }
    }
    void Shutdown() override { runs.clear(); }

    std::vector<std::unique_ptr<RunningRoutine>> runs;
    std::int64_t pass = 0;
};

Wait NextPass(Phase phase) {
    return {phase, [pass = World::Get<Scheduler>().pass] { return World::Get<Scheduler>().pass > pass; }};
}

}  // namespace

Wait Seconds(float seconds) {
    constexpr double kRounding = 1e-5;
    // Seconds(0) at time 10 has its end at 9.99999, which has already passed, so the frame test
    // alone makes it wait for the next frame.
    return {Phase::Routines, [frame = Time::Frame(), end = Time::Now() + seconds - kRounding] {
                return Time::Frame() > frame && Time::Now() >= end;
            }};
}

Wait NextFrame() { return Seconds(0); }
Wait EndOfFrame() { return NextPass(Phase::EndOfFrame); }
Wait NextContactStep() { return NextPass(Phase::Contacts); }
Wait Until(std::function<bool()> condition) { return {Phase::Routines, std::move(condition)}; }

Routine::WaitAwaiter Routine::promise_type::await_transform(const Wait& wait) {
    run->wait = wait;
    return {};
}

bool Routine::WaitAwaiter::await_suspend(Frame frame) const {
    const RunningRoutine& run = *frame.promise().run;
    // False lets the coroutine go on without a pause when the wait is already over. A stopped run
    // is suspended instead, and the scheduler does not resume it.
    return run.IsOver() || !run.wait.isOver();
}

std::coroutine_handle<> Routine::CallAwaiter::await_suspend(Frame caller) const {
    callee.promise().run = caller.promise().run;
    callee.promise().caller = caller;
    caller.promise().run->innermost = callee;
    return callee;
}

void Routine::CallAwaiter::await_resume() const {
    // A failure in the callee surfaces at the caller's co_await, where it can be caught.
    if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

std::coroutine_handle<> Routine::ReturnAwaiter::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    // The outermost frame has nobody to continue, so control falls back to Resume, which then
    // finds it done.
    if (!promise.caller) return std::noop_coroutine();
    promise.run->innermost = promise.caller;
    return promise.caller;
}

RoutineHandle::RoutineHandle(Component& owner, Routine routine) {
    auto& runs = World::Get<Scheduler>().runs;
    _run = runs.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
    _run->Resume();
}

bool RoutineHandle::IsDone() const { return !_run || _run->IsOver(); }

void RoutineHandle::Stop() const {
    if (_run) _run->stopped = true;
}

}  // namespace Engine
