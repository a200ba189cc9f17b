#pragma once

#include "Frame/Journey.h"

namespace Playtest {

struct Report {
    // One line of JSON.
    std::string ToText() const;
    bool Passed() const { return result != Result::Stuck && errors.empty(); }

    std::string patient;
    Result result = Result::Stuck;
    std::vector<std::string> scenes;
    double gameSeconds = 0;
    std::optional<double> monkeySeconds;
    std::vector<std::string> errors;
    double updateMsP99 = 0;
    int drawCallsMax = 0;
    double overdrawMax = 0;
    double loadMsMax = 0;
    int peakRssMb = 0;
    // Resident at the end, and of that the pages uploaded.
    int rssMb = 0;
    int pagesMb = 0;
    std::optional<double> frameMsMedian, frameMsP99, frameMsMax;
    int framesOverBudget = 0;
};

}  // namespace Playtest
