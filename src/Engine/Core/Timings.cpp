/*
 * Adds up wall time, processor time and memory peak growth per named part of a frame. A Part looks
 * up or appends its entry and notes the clocks when it begins, and adds the differences when it
 * ends; TakeFrame hands the list over and starts an empty one.
 */
#include "Engine/Core/Timings.h"

#include <sys/resource.h>

#include <ctime>
#include <thread>

namespace Engine::Timings {
namespace {

bool isOn = false;
std::thread::id mainThread;
std::vector<Total> frame;

double Milliseconds(clockid_t clock) {
    timespec time;
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

}  // namespace

void TurnOn() {
    isOn = true;
    mainThread = std::this_thread::get_id();
}

bool IsOn() { return isOn; }

void Part::Begin(std::string_view name) {
    // On other threads _index stays -1, so the destructor skips End and the list needs no lock.
    if (std::this_thread::get_id() != mainThread) return;
    auto found = std::ranges::find(frame, name, &Total::name);
    if (found == frame.end()) found = frame.insert(frame.end(), {name});
    // An index, since a nested part may append to the list and move its entries.
    _index = int(found - frame.begin());
    _wallMs = Milliseconds(CLOCK_MONOTONIC);
    _processorMs = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    _peakKb = PeakKb();
}

void Part::End() {
    // The frame may have been taken meanwhile: then this part starts the next.
    if (size_t(_index) >= frame.size()) return;
    Total& total = frame[_index];
    total.wallMs += Milliseconds(CLOCK_MONOTONIC) - _wallMs;
    total.processorMs += Milliseconds(CLOCK_THREAD_CPUTIME_ID) - _processorMs;
    ++total.count;
    total.peakRiseKb += PeakKb() - _peakKb;
}

const std::vector<Total>& Frame() { return frame; }

long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It never falls, so the differences taken in End are not
    // negative.
    return usage.ru_maxrss;
}

std::vector<Total> TakeFrame() {
    std::vector<Total> taken = std::exchange(frame, {});
    frame.reserve(taken.size());
    return taken;
}

}  // namespace Engine::Timings
