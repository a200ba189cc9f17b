#pragma once

#include <string_view>
#include <vector>

namespace Engine::Timings {

// Where a frame's time goes, part by part: what a long frame did, on any machine, however loaded. Off until turned
// on; then each Part adds its real and processor time to its name until the frame's parts are taken, and how much the
// peak of the resident memory rose meanwhile. Parts may nest, and each counts all that happens inside it. Only the main
// thread's parts count.
void TurnOn();
bool IsOn();

class Part {
public:
    // `name` must outlive the frame: a literal.
    explicit Part(std::string_view name) {
        if (IsOn()) Begin(name);
    }
    ~Part() {
        if (_index >= 0) End();
    }
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

private:
    void Begin(std::string_view name);
    void End();

    int _index = -1;
    double _wallMs = 0;
    double _processorMs = 0;
    long _peakKb = 0;
};

struct Total {
    std::string_view name;
    double wallMs = 0;
    double processorMs = 0;
    int count = 0;
    // What the peak of resident memory rose by inside it, whatever thread made it rise.
    long peakRiseKb = 0;
};

// The frame's parts in the order they first began, and a fresh start.
std::vector<Total> TakeFrame();
// The same, keeping them.
const std::vector<Total>& Frame();
// The peak of the resident memory so far.
long PeakKb();

}  // namespace Engine::Timings
