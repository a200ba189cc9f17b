#pragma once

#include "Frame/Options.h"
#include "Frame/Player.h"

namespace Playtest {

enum class Result { Cured, Left, Done, Stuck };

// Follows a run from scene to scene, and knows when it has reached its end and whether that was the right one.
class Journey {
public:
    explicit Journey(const Options& options);

    void Enter(const std::string& scene);
    // Between leaving the board and coming back to it.
    bool IsAway() const { return _isAway; }
    bool IsResting() const { return errand.goal == Errand::Goal::Rest; }
    // When the department, or the scene that the run starts in, opened.
    std::optional<double> OpenedAt() const { return _openedAt; }
    // Set as soon as the last scene opens.
    std::optional<Result> Outcome() const { return _outcome; }

    Errand errand;

private:
    Result Judge() const;

    const Options& _options;
    bool _isAway = false;
    std::optional<double> _openedAt;
    std::optional<Result> _outcome;
};

}  // namespace Playtest
