#pragma once

#include <filesystem>
#include <optional>

#include "Frame/Patient.h"

namespace Playtest {

// One run, as the command line asks for it. Times are game seconds.
struct Options {
    std::optional<Patient> patient;
    bool stickers = false;
    int paintEvery = 0;
    std::optional<double> explainOverMs;
    // Start here, and end when it is left.
    std::string scene;
    bool onward = false;
    std::string until;
    std::optional<double> watchSeconds;

    std::uint32_t seed = 1;
    std::pair<int, int> size{1280, 720};
    bool touch = false;
    std::string language;
    std::filesystem::path data;
    std::filesystem::path settings;
    std::filesystem::path shots;
    std::filesystem::path trace;

    double monkeySeconds = 0;
    double idleSeconds = 0;
    std::optional<double> backAt;
    double roamSeconds = 0;
    bool clumsy = false;
    bool secondFinger = false;
    bool resize = false;
};

}  // namespace Playtest
