#pragma once

#include <vector>

#include "Engine/Graphics/Frame.h"

namespace Playtest {

// Steps the world and builds each frame's draw list, as the window would, and keeps what that cost.
class Figures {
public:
    void Step();
    // From now on this world really paints every so many frames, and that counts in a load's time.
    static void PaintEvery(int frames);
    // From now on each painted frame longer than that is printed with what its parts took, to the error stream.
    static void ExplainFramesOver(double ms);
    // The step that the child is at, for those lines.
    static void SetStep(const std::string& step);
    // For a scene that is opened between steps. When frames are painted, its first picture counts in its time.
    void TimeLoad(const std::function<void()>& load);

    // Processor time, so that other work on the machine does not count. Frames that load a scene are left out.
    double UpdateMsP99() const;
    // Real time of a step and its painting, at that share of the painted frames that load no scene; empty with none.
    std::optional<double> FrameMs(double share) const;
    // How many of those took longer than a frame at 60 a second.
    int FramesOverBudget() const;
    static int PeakRssMb();
    // What is resident now.
    static int RssMb();

    double loadMsMax = 0;
    // Transitions and popups are left out of these two.
    int drawCallsMax = 0;
    float overdrawMax = 0;

private:
    Engine::Frame _frame;
    std::vector<double> _updateMs;
    std::vector<double> _frameMs;
    double _lastCovered = -1000;
    // A load opened between steps whose first picture is still to come.
    std::optional<double> _loadMsBeforePicture;
};

}  // namespace Playtest
