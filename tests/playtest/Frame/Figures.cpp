#include "Frame/Figures.h"

#include <sys/resource.h>

#include <ctime>

#include "Engine/Scene/Scenes.h"
#include "Frame/Player.h"
#include "Scripts/Common/IngamePopUp.h"

namespace Playtest {
namespace {

// A cover goes on fading for this long after it has stopped taking presses.
constexpr double kFadeSeconds = 1.1;

bool IsCloseUpOpen() {
    return Find<Scripts::Common::IngamePopUp>([](auto& popup) { return popup.popUp->IsActive(); });
}

double Milliseconds(clockid_t clock) {
    timespec time;
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

void Figures::Step() {
    const std::string scene = Scenes::ActiveName();
    const double started = Milliseconds(CLOCK_MONOTONIC);
    const double used = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    World::Current().Step();
    FrameFigures drawn;
    Log::Guarded([&] { drawn = _frame.Build(); });
    if (Scenes::ActiveName() == scene) {
        _updateMs.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - used);
    } else {
        loadMsMax = std::max(loadMsMax, Milliseconds(CLOCK_MONOTONIC) - started);
    }

    if (IsScreenCovered() || IsCloseUpOpen()) _lastCovered = Time::UnscaledNow();
    if (Time::UnscaledNow() < _lastCovered + kFadeSeconds) return;
    drawCallsMax = std::max(drawCallsMax, drawn.drawCalls);
    overdrawMax = std::max(overdrawMax, drawn.overdraw);
}

void Figures::TimeLoad(const std::function<void()>& load) {
    const double started = Milliseconds(CLOCK_MONOTONIC);
    load();
    _frame.Build();
    loadMsMax = std::max(loadMsMax, Milliseconds(CLOCK_MONOTONIC) - started);
}

double Figures::UpdateMsP99() const {
    std::vector<double> sorted = _updateMs;
    std::ranges::sort(sorted);
    return sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
}

int Figures::PeakRssMb() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int>(usage.ru_maxrss / 1024);
}

}  // namespace Playtest
