#pragma once

#include "Frame/Figures.h"
#include "Frame/Monkey.h"
#include "Frame/Report.h"
#include "Frame/SecondFinger.h"
#include "Frame/Shots.h"
#include "Frame/Trace.h"

namespace Playtest {

class Hand;

// Starts a world, plays it as the options say, and ends it.
Report Play(const Options& options);
// The same for several runs in one world; each after the first begins where the last ended, on the board.
std::vector<Report> PlayInARow(const std::vector<Options>& runs);

// The child's doings in the current world: it looks, decides, makes a gesture, and looks again.
class Run : public Tracked {
public:
    explicit Run(const Options& options);

    // Fills in all but the errors, which go to the log.
    void Play(Report& report);

private:
    static double Now() { return Time::UnscaledNow(); }

    void Start();
    void OnSceneLoaded(const std::string& scene);
    void OnlyWatch(double seconds);
    Result PlayToTheEnd();
    bool HasEnded() const;
    void TakeTurn();
    Gesture Ask() const;
    bool StaysUntouched(const Gesture& gesture);
    void Perform(const Gesture& gesture, bool withShot);
    void MonkeyAbout();
    bool IsRestless() const;
    void Fumble(Gesture gesture);
    void Roam();
    bool FindWayBack();
    void ResizeWhenDue();
    bool IsBackDue() const;
    void PressBackKey();
    bool TapBackButton();
    void ReportStuck();

    void Step();
    // Ends early, answering false, when the scene changes.
    bool Pass(double seconds);
    void Shoot(const std::string& step, std::optional<Vec2> finger = {});

    const Options& _options;
    Journey _journey;
    Figures _figures;
    Monkey _monkey;
    SecondFinger _secondFinger;
    std::optional<Shots> _shots;
    std::optional<Trace> _trace;
    // The gesture under way, if any.
    const Hand* _hand = nullptr;

    int _sceneCount = 0;
    std::set<std::string> _stepsSeen;
    std::string _lastStep;
    double _lastProgress = 0;
    double _lastGesture = 0;
    double _nextWatchShot = 0;
    std::optional<double> _sceneShotAt;
    double _monkeySpent = 0;
    double _nextBurst = 0;
    double _nextResize = 0;
    bool _isRoaming = false;
    std::optional<double> _lastBackPress;
};

}  // namespace Playtest
