/*
 * Writes a report as one JSON object, rounding measured values and leaving out the monkey and
 * frame figures when they were not taken.
 */
#include "Frame/Report.h"

#include "Engine/Storage/Json.h"

namespace Playtest {

std::string Report::ToText() const {
    // With 100 parts, 3.14159 becomes 314 and then 3.14; with 10 parts it becomes 3.1.
    const auto rounded = [](double value, double parts) { return std::round(value * parts) / parts; };
    Json line{{"patient", patient},
              {"result", LowerName(result)},
              {"scenes", scenes},
              {"game_s", rounded(gameSeconds, 10)},
              {"errors", errors},
              {"update_ms_p99", rounded(updateMsP99, 100)},
              {"draw_calls_max", drawCallsMax},
              {"overdraw_max", rounded(overdrawMax, 10)},
              {"load_ms_max", std::lround(loadMsMax)},
              {"peak_rss_mb", peakRssMb},
              {"rss_mb", rssMb},
              {"pages_mb", pagesMb}};
    if (monkeySeconds) line["monkey_s"] = rounded(*monkeySeconds, 10);
    // Stands for all three frame figures, so the median and p99 must be set whenever the maximum
    // is.
    if (frameMsMax) {
        line["frame_ms"] = {{"median", rounded(*frameMsMedian, 10)},
                            {"p99", rounded(*frameMsP99, 10)},
                            {"max", rounded(*frameMsMax, 10)},
                            {"over_budget", framesOverBudget}};
    }
    return Engine::ToText(line);
}

}  // namespace Playtest
