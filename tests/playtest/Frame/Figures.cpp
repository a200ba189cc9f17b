/*
 * Measures what each frame of a playtest costs: processor time of the update, real time with
 * painting, load times, draw calls, overdraw and memory. Step runs one frame of the world, builds
 * its draw list, paints it when it is due, and sorts the times into loads and ordinary frames.
 * Settings for painting and explaining are in an Easel held by the world, so the static methods
 * and every Figures of that world share them. TimeLoad handles a load between steps and leaves its
 * time for Step to complete with the first picture.
 */
#include "Frame/Figures.h"

#include <sys/resource.h>

#include <ctime>
#include <fstream>

#include "Engine/Core/Timings.h"

#include "Engine/Graphics/Offscreen.h"
#include "Engine/Graphics/PageDecoder.h"
#include "Engine/Scene/Scenes.h"
#include "Frame/Player.h"
#include "Scripts/Common/IngamePopUp.h"
#include "Scripts/Common/UISetter.h"

namespace Playtest {
namespace {

// A cover goes on fading for this long after it has stopped taking presses.
constexpr double kFadeSeconds = 1.1;

bool IsCloseUpOpen() {
    return Find<Scripts::Common::IngamePopUp>([](auto& popup) { return popup.popUp->IsActive(); });
}

// The monotonic clock gives real time, and the thread's clock only the processor time of the
// calling thread. 2 s and 500,000,000 ns make 2500.
double Milliseconds(clockid_t clock) {
    timespec time;
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Sorts a copy, so the caller's values keep their order. The nearest value is taken, without
// interpolation: of 101 values, a share of 0.99 picks index 99. None at all gives 0.
double AtShare(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::lround((values.size() - 1) * share)];
}

struct Easel {
    std::optional<Offscreen> offscreen;
    int every = 0;
    std::optional<double> explainOverMs;
    std::string step;
    int peakMb = 0;
};

// A field of the kernel's account of this process, in KiB.
long StatusKb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow directly, so that a field whose name merely begins the same is not
        // taken. atol skips the blanks before the number and stops at the unit.
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::atol(line.c_str() + field.size() + 1);
    }
    return 0;
}

// Each time the peak of memory rises by a MiB, where it was, what the pages held then, what is resident now (of
// memory of its own, and of files such as the program and its libraries) and in which parts of the frame it rose.
void ExplainMemory(Easel& easel, const std::string& scene) {
    const int peakMb = Figures::PeakRssMb();
    // Keeps the highest peak seen. The first call finds 0 there, so it only sets the mark and
    // prints nothing.
    const int before = std::exchange(easel.peakMb, std::max(peakMb, easel.peakMb));
    // From the first frame on.
    if (before == 0 || peakMb <= before) return;
    const PageDecoder& decoder = World::Get<PageDecoder>();
    std::string parts;
    for (const Timings::Total& part : Timings::Frame()) {
        if (part.peakRiseKb >= 512) parts += fmt::format(", {} +{:.1f}", part.name, double(part.peakRiseKb) / 1024);
    }
    fmt::print(stderr,
               "peak memory {} MiB at frame {} in {} ({}): pages uploaded {:.1f} MiB, decoded {:.1f} MiB; now {:.1f} "
               "MiB of its own, {:.1f} of files{}\n",
               peakMb, Time::Frame(), scene, easel.step, double(decoder.CopiesBytes()) / (1 << 20),
               double(decoder.HeldBytes()) / (1 << 20), double(StatusKb("RssAnon")) / 1024,
               double(StatusKb("RssFile") + StatusKb("RssShmem")) / 1024, parts);
}

void Explain(const std::string& scene, const std::string& step, double ms, double processorMs) {
    std::string parts;
    for (const Timings::Total& part : Timings::TakeFrame()) {
        if (part.wallMs < 0.05) continue;
        parts += fmt::format(", {} {:.1f}", part.name, part.wallMs);
        // The processor's share is shown only when a part spent over a tenth of its time waiting:
        // 10 ms with 4 on the processor prints "10.0 (4.0)", but with 9.5 just "10.0".
        if (part.processorMs < part.wallMs * 0.9) parts += fmt::format(" ({:.1f})", part.processorMs);
        if (part.count > 1) parts += fmt::format(" x{}", part.count);
    }
    fmt::print(stderr, "frame {} in {} ({}): {:.1f} ms ({:.1f} of the processor){}\n", Time::Frame(), scene, step, ms,
               processorMs, parts);
}

}  // namespace

void Figures::PaintEvery(int frames) {
    // As the title screen would have done before any department.
    World::Get<Easel>().offscreen.emplace().WarmUp();
    // Must be at least 1, since Step divides the frame number by it.
    World::Get<Easel>().every = frames;
}

void Figures::ExplainFramesOver(double ms) {
    World::Get<Easel>().explainOverMs = ms;
    Timings::TurnOn();
}

void Figures::SetStep(const std::string& step) { World::Get<Easel>().step = step; }

void Figures::Step() {
    // A copy: the step may load another scene.
    const std::string scene = Scenes::ActiveName();
    const double started = Milliseconds(CLOCK_MONOTONIC);
    const double used = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    World::Current().Step();
    FrameFigures drawn;
    Log::Guarded([&] { drawn = _frame.Build(); });
    const bool hasLoaded = Scenes::ActiveName() != scene;
    const std::optional<double> loadMsBefore = std::exchange(_loadMsBeforePicture, std::nullopt);
    // Taken before the painting, so this covers the step and the draw list only.
    if (!hasLoaded) _updateMs.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - used);

    Easel& easel = World::Get<Easel>();
    // A frame that loads a scene is painted even when it is not due, so that its first picture
    // counts in the load.
    const bool paints = easel.offscreen && (hasLoaded || Time::Frame() % easel.every == 0);
    if (paints) easel.offscreen->Paint(_frame);
    const double took = Milliseconds(CLOCK_MONOTONIC) - started;
    if (hasLoaded) loadMsMax = std::max(loadMsMax, took);
    // Completes a load from TimeLoad. If that took 80 ms and the first painted step takes 30, the
    // load counts as 110. A step that does not paint hands the 80 on to the next, without adding
    // its own time.
    if (loadMsBefore && paints) loadMsMax = std::max(loadMsMax, *loadMsBefore + took);
    if (loadMsBefore && !paints) _loadMsBeforePicture = loadMsBefore;
    if (paints && !hasLoaded && !loadMsBefore) _frameMs.push_back(took);
    // ExplainMemory reads the frame's timings first; then either branch takes them, so they are
    // taken once per step.
    if (easel.explainOverMs) {
        ExplainMemory(easel, scene);
        if (paints && took > *easel.explainOverMs) {
            Explain(scene, easel.step, took, Milliseconds(CLOCK_THREAD_CPUTIME_ID) - used);
        } else {
            Timings::TakeFrame();
        }
    }

    if (IsScreenCovered() || IsCloseUpOpen() || Scripts::Common::UISetter::IsOnMoveScene())
        _lastCovered = Time::UnscaledNow();
    // Only the two maxima below are skipped while something covers the scene or fades, so anything
    // that must count in each frame belongs above this line.
    if (Time::UnscaledNow() < _lastCovered + kFadeSeconds) return;
    drawCallsMax = std::max(drawCallsMax, drawn.drawCalls);
    overdrawMax = std::max(overdrawMax, drawn.overdraw);
}

void Figures::TimeLoad(const std::function<void()>& load) {
    const double started = Milliseconds(CLOCK_MONOTONIC);
    load();
    _frame.Build();
    const double took = Milliseconds(CLOCK_MONOTONIC) - started;
    loadMsMax = std::max(loadMsMax, took);
    // Kept only when frames are painted; otherwise no picture would ever come to complete it.
    if (World::Get<Easel>().offscreen) _loadMsBeforePicture = took;
}

// Gives 0 when no frame has been measured, whereas FrameMs answers with an empty value.
double Figures::UpdateMsP99() const { return AtShare(_updateMs, 0.99); }

std::optional<double> Figures::FrameMs(double share) const {
    return _frameMs.empty() ? std::nullopt : std::optional(AtShare(_frameMs, share));
}

int Figures::FramesOverBudget() const {
    // The budget is about 16.7 ms. Only painted frames are in the list, so without painting the
    // count stays 0.
    return static_cast<int>(std::ranges::count_if(_frameMs, [](double ms) { return ms > 1000.0 / 60; }));
}

int Figures::RssMb() { return int(StatusKb("VmRSS") >> 10); }

int Figures::PeakRssMb() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in KiB.
    return static_cast<int>(usage.ru_maxrss / 1024);
}

}  // namespace Playtest
