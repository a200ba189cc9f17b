/*
 * Plays the game as a child would, one frame at a time. Play starts or takes over a world, and
 * PlayToTheEnd then takes turns until the journey has an outcome or nothing moves on; in a turn
 * the scene's player is asked for a gesture, and a Hand carries it out. Waiting and gesturing both
 * go through Step, which also handles the Back key, resizing, the second finger, the trace and the
 * opening picture. A scene can change during a step, so code that steps compares _sceneCount or
 * asks the player again before it goes on.
 */
#include "Frame/Run.h"

#include <fmt/format.h>
#include <unistd.h>

#include <thread>

#include "Engine/Graphics/PageDecoder.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Locale.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Settings.h"
#include "Frame/Hand.h"
#include "Launch.h"
#include "Module/Core/Scripts/BackKey.h"
#include "Module/Sound/Scripts/SoundManager.h"
#include "Scripts/Common/GameData.h"

namespace Playtest {
namespace {

using Scripts::Common::GameData;

constexpr double kGlanceSeconds = 0.1;
constexpr double kReactionSeconds = 0.4;
constexpr double kRestSeconds = 10;
constexpr double kStuckSeconds = 120;
// Ends a run that circles between scenes, where each opening would renew the progress time.
constexpr size_t kMaxScenes = 60;
// A new scene's cover has lifted by then.
constexpr double kSceneShotSeconds = 1.2;
constexpr double kWatchShotSeconds = 3;
constexpr int kMonkeyBursts = 12;
constexpr double kSecondsBetweenBursts = 10;
// At each step the child is clumsy for this long, and then settles down to finish it.
constexpr double kRestlessSeconds = 25;

}  // namespace

Report Play(const Options& options) { return PlayInARow({options}).front(); }

std::vector<Report> PlayInARow(const std::vector<Options>& runs) {
    std::vector<Report> reports;
    std::optional<World> world(std::in_place);
    for (const Options& options : runs) {
        Report& report = reports.emplace_back(Report{.patient = options.patient ? ToText(*options.patient) : ""});
        const Log::Capture errors(Log::Level::Error);
        Run(options).Play(report);
        // What goes wrong as the world ends belongs to the last run.
        if (&options == &runs.back()) world.reset();
        std::set<std::string> listed;
        std::ranges::copy_if(errors.lines, std::back_inserter(report.errors),
                             [&](const std::string& line) { return listed.insert(line).second; });
    }
    return reports;
}

// The options are kept by reference here and in the journey, so they must outlive the run.
Run::Run(const Options& options)
    : _options(options),
      _journey(options),
      _monkey(options.seed),
      _secondFinger(options.seed),
      _isRoaming(options.roamSeconds > 0) {}

void Run::Play(Report& report) {
    Log::Guarded([&] {
        Start();
        if (_options.watchSeconds) OnlyWatch(*_options.watchSeconds);
        report.result = _options.watchSeconds ? Result::Done : PlayToTheEnd();
        // Returns from the lambda alone, so a stuck run still gets its sheet and figures below.
        if (report.result == Result::Stuck) return ReportStuck();
        Shoot("end");
    });
    if (_shots) Log::Guarded([this] { _shots->WriteSheet(); });
    report.scenes = _journey.errand.scenes;
    report.gameSeconds = Now();
    if (_options.monkeySeconds > 0) report.monkeySeconds = _monkeySpent;
    report.updateMsP99 = _figures.UpdateMsP99();
    report.drawCallsMax = _figures.drawCallsMax;
    report.overdrawMax = _figures.overdrawMax;
    report.loadMsMax = _figures.loadMsMax;
    report.peakRssMb = Figures::PeakRssMb();
    report.rssMb = Figures::RssMb();
    report.pagesMb = int(World::Get<PageDecoder>().CopiesBytes() >> 20);
    report.frameMsMedian = _figures.FrameMs(0.5);
    report.frameMsP99 = _figures.FrameMs(0.99);
    report.frameMsMax = _figures.FrameMs(1);
    report.framesOverBudget = _figures.FramesOverBudget();
}

void Run::Start() {
    Scenes::Loaded().Add(this, &Run::OnSceneLoaded);
    Brelo::Module::Sound::SoundManager::Instance().onClipMissing.Add(
        this, [](const std::string& key) { Log::Error("the sound {} has no clip", key); });
    // A world that already shows a scene belongs to an earlier run: that scene is taken as the
    // first, and the settings, seed, size and launch below are passed over.
    if (!Scenes::ActiveName().empty()) return OnSceneLoaded(Scenes::ActiveName());

    if (!_options.data.empty()) DataFolder::Use(_options.data / "vetaria");
    if (!_options.settings.empty()) Settings::LoadFile(_options.settings);
    if (!_options.shots.empty()) _shots.emplace(_options.shots);
    if (!_options.trace.empty()) _trace.emplace(_options.trace);
    Locale::Use(_options.language);
    Random::Seed(_options.seed);
    Screen::SetSize(_options.size.first, _options.size.second);
    if (_options.paintEvery > 0) Figures::PaintEvery(_options.paintEvery);
    if (_options.explainOverMs) Figures::ExplainFramesOver(*_options.explainOverMs);
    // The run skips the board where a patient is chosen, so the choice has to stand before the
    // scene launches.
    if (!_options.scene.empty() && _options.patient) Admit(*_options.patient);
    _figures.TimeLoad([this] { App::Launch(_options.scene.empty() ? App::kStartScene : _options.scene); });
    Step();
}

void Run::OnSceneLoaded(const std::string& scene) {
    // Scenes met while roaming stay out of the journey. PlayToTheEnd calls this method by hand
    // once the way back is found, so the journey starts from that scene.
    if (!_isRoaming) _journey.Enter(scene);
    if (_trace) _trace->Enter(scene);
    ++_sceneCount;
    _stepsSeen.clear();
    _lastStep.clear();
    _lastProgress = _lastGesture = Now();
    _sceneShotAt = Now() + kSceneShotSeconds;
    _nextWatchShot = *_sceneShotAt + kWatchShotSeconds;
}

void Run::OnlyWatch(double seconds) {
    constexpr int kShots = 12;
    // For 60 seconds this takes pictures at 5, 10 and so on up to 55; the twelfth moment is left
    // to the end picture in Play.
    for (int shot = 1; shot <= kShots; ++shot) {
        while (Now() < seconds * shot / kShots) Step();
        if (shot < kShots) Shoot(fmt::format("at {:.2f}s", Now()));
    }
}

Result Run::PlayToTheEnd() {
    if (_isRoaming) {
        Roam();
        // The title screen asks before it quits, and the monkey may well say yes.
        if (World::Current().IsQuitting()) return Result::Done;
        if (!FindWayBack()) return Result::Stuck;
        _isRoaming = false;
        OnSceneLoaded(Scenes::ActiveName());
    }
    while (!HasEnded()) {
        const bool goesNowhere = Now() > _lastProgress + kStuckSeconds || _journey.errand.scenes.size() > kMaxScenes;
        if (goesNowhere || World::Current().IsQuitting()) return Result::Stuck;
        TakeTurn();
    }
    // Still set when the last scene opened under 1.2 seconds ago, so the run waits for its opening
    // picture before it ends.
    if (_sceneShotAt) Pass(*_sceneShotAt - Now());
    return *_journey.Outcome();
}

// At rest the run goes on after its outcome, until ten seconds have passed since the last gesture
// or scene and nothing covers the screen.
bool Run::HasEnded() const {
    if (!_journey.Outcome()) return false;
    // A board that never opens again after the reward leaves the run stuck.
    return !_journey.IsResting() || (Now() >= _lastGesture + kRestSeconds && !IsScreenCovered());
}

// One turn does one thing: Back, a monkey burst, a look, the first sight of a step, or a gesture.
// The order matters, as a due Back must not wait for the monkey or the player.
void Run::TakeTurn() {
    if (IsBackDue() && !Find<Brelo::Module::Core::BackKey>() && TapBackButton()) return;
    if (_journey.IsAway() && _monkeySpent < _options.monkeySeconds && Now() >= _nextBurst) return MonkeyAbout();

    const Gesture seen = Ask();
    if (!seen.step.empty()) Figures::SetStep(_lastStep = seen.step);
    const bool isClumsy = _options.clumsy && IsRestless();
    if (!seen) {
        if (isClumsy && _monkey.Chance(0.3f)) return Fumble(_monkey.NextGesture());
        if (Now() >= _nextWatchShot) Shoot(seen.step.empty() ? "watch" : "watch " + seen.step);
        Pass(kGlanceSeconds);
        return;
    }
    // The first sight of a step in a scene renews the progress time, makes a monkey burst due and
    // ends the turn without a gesture. A later turn asks the player again.
    if (_stepsSeen.insert(seen.step).second) {
        const std::string scene = Scenes::ActiveName();
        _nextBurst = Now();
        if (_options.idleSeconds > 0 && !seen.optional && !StaysUntouched(seen)) {
            Log::Error("{}: the step \"{}\" went by untouched", scene, seen.step);
        }
        _lastProgress = Now();
        return;
    }
    if (isClumsy && _monkey.Chance(0.7f)) return Fumble(seen);
    // The scene moves on while the child reacts, so it looks again.
    if (!Pass(kReactionSeconds)) return;
    if (const Gesture gesture = Ask()) {
        Perform(gesture, true);
        _lastGesture = Now();
    }
}

Gesture Run::Ask() const {
    const Player player = PlayerOf(Scenes::ActiveName());
    return player ? player(_journey.errand) : Watch();
}

// True means that after the idle time the same step is still wanted and can be gestured. A change
// of scene, or no such gesture for the whole of the patience time, gives false, which TakeTurn
// logs as an error.
bool Run::StaysUntouched(const Gesture& gesture) {
    // What is to be touched may be out of reach for a while, as a flea that hides is.
    constexpr double kPatienceSeconds = 15;
    if (!Pass(_options.idleSeconds)) return false;
    Shoot("before " + gesture.step);
    for (const double end = Now() + kPatienceSeconds; Now() < end;) {
        if (const Gesture now = Ask(); now && now.step == gesture.step) return true;
        if (!Pass(kGlanceSeconds)) break;
    }
    return false;
}

void Run::Perform(const Gesture& gesture, bool withShot) {
    // Counted first, since the gesture may end the scene.
    ++_journey.errand.gestures[gesture.step];
    if (_trace) _trace->Aim(gesture);
    {
        Hand hand(gesture, _options.touch);
        _hand = &hand;
        // The count tells a reload of the same scene from no change, which the name could not.
        const int scene = _sceneCount;
        for (bool goesOn = true; goesOn;) {
            Step();
            if (scene != _sceneCount) break;
            goesOn = hand.Advance();
            // The exchange clears withShot, so there is one picture at most: halfway, or at the
            // end if the halfway point was not seen.
            if ((hand.IsHalfway() || !goesOn) && std::exchange(withShot, false)) Shoot(gesture.step, hand.Position());
        }
        // Cleared before the hand goes out of scope, since Step gives this pointer to the trace.
        _hand = nullptr;
        if (_trace) _trace->WayLeft(hand.WayLeft());
    }
    Step();
}

void Run::MonkeyAbout() {
    const double start = Now();
    // With 60 monkey seconds a burst lasts 5, or what is left of the 60 if that is less. A gesture
    // is not cut short when the time is up, so a burst can run over.
    const double length = std::min(_options.monkeySeconds / kMonkeyBursts, _options.monkeySeconds - _monkeySpent);
    while (Now() < start + length && _journey.IsAway() && !HasEnded()) {
        if (const Gesture gesture = _monkey.NextGesture()) Perform(gesture, false);
        Step();
        Pass(_monkey.Between(0, 0.2f));
    }
    _monkeySpent += Now() - start;
    // Shifts the progress time so that a burst does not count towards being stuck: progress at 100
    // and a burst from 110 to 115 give 105. A scene opened at 113 would give 118, so the result is
    // capped at the present.
    _lastProgress = std::min(Now(), _lastProgress + Now() - start);
    _nextBurst = Now() + kSecondsBetweenBursts;
}

bool Run::IsRestless() const {
    return _monkey.mayLeave || (_journey.IsAway() && Now() < _lastProgress + kRestlessSeconds);
}

// Starts with no time to react, may let go or lose the window's focus at any frame, and snatches at what it dropped.
void Run::Fumble(Gesture gesture) {
    if (!gesture) return Step();
    const Ref<GameObject> thing = gesture.grab.Object();
    const double dropAt = Now() + _monkey.Between(0, _monkey.Chance(0.5f) ? 0.6f : 6);
    const bool losesFocus = _monkey.Chance(0.1f);
    if (_monkey.Chance(0.5f)) gesture.KeepHolding().Stay(_monkey.Between(0, 2));
    Perform(gesture.Until([=] {
        if (Now() < dropAt) return false;
        if (losesFocus) {
            Engine::Input::PostCancel();
            World::Current().SetPaused(true);
            World::Current().SetPaused(false);
        }
        return true;
    }),
            false);
    // Grabs the dropped thing again with a chance of 0.6, provided the scene has not changed and
    // the child is still restless. These conditions also end the recursion.
    if (!thing || _monkey.Chance(0.4f) || !Pass(_monkey.Between(0, 0.5f)) || !IsRestless()) return;
    Fumble(_monkey.GestureAt(Spot(thing).OnScreen()));
}

void Run::Roam() {
    _monkey.mayLeave = true;
    while (Now() < _options.roamSeconds && !World::Current().IsQuitting()) {
        if (_monkey.Chance(0.02f)) Engine::Input::PostKey(Key::Escape);
        Fumble(_monkey.Chance(0.3f) ? Ask() : _monkey.NextGesture());
        Pass(_monkey.Between(0, 0.3f));
    }
    _monkey.mayLeave = false;
}

// As a parent would: waits for things to settle, and presses Back until the board or the title screen is clear.
bool Run::FindWayBack() {
    constexpr double kSettleSeconds = 3;
    for (const double end = Now() + kStuckSeconds; Now() < end;) {
        // A new scene during the wait starts the wait again, so nothing is pressed in a scene that
        // opened less than three seconds ago.
        if (!Pass(kSettleSeconds)) continue;
        const std::string& scene = Scenes::ActiveName();
        if ((scene == GameData::Home || scene == GameData::ContentsSelect) && Ask()) return true;
        if (Find<Brelo::Module::Core::BackKey>()) {
            Engine::Input::PostKey(Key::Escape);
        } else if (const Gesture gesture = Ask()) {
            Perform(gesture, false);
        }
    }
    return false;
}

void Run::ResizeWhenDue() {
    if (!_options.resize || Now() < _nextResize || !IsRestless()) return;
    constexpr float kHeight = 720;
    Screen::SetSize(static_cast<int>(kHeight * _monkey.Between(1.2f, 2.4f)), kHeight);
    _nextResize = Now() + _monkey.Between(1, 30);
}

// With backAt 5 and an opening at 12, Back is due from 17 on; after a press at 17 it is due again
// past 18 if the run is still away.
bool Run::IsBackDue() const {
    if (!_options.backAt || !_journey.IsAway() || !_journey.OpenedAt()) return false;
    // A press that the game refused is made again, once no transition is under way.
    if (_lastBackPress) return Now() > *_lastBackPress + 1 && !IsScreenCovered();
    return Now() >= *_journey.OpenedAt() + *_options.backAt;
}

// The key comes at the very frame, even in the middle of a gesture.
void Run::PressBackKey() {
    // Without a BackKey no press is noted, so Back stays due and TakeTurn looks for a button to
    // tap.
    if (!Find<Brelo::Module::Core::BackKey>()) return;
    Engine::Input::PostKey(Key::Escape);
    _lastBackPress = Now();
}

bool Run::TapBackButton() {
    for (GameObject* object : Touchables()) {
        if (!IsWayOut(*object)) continue;
        // Noted before the gesture, whose frames also ask IsBackDue and would otherwise find the
        // press still due.
        _lastBackPress = Now();
        Perform(Tap("back", object), true);
        return true;
    }
    return false;
}

void Run::ReportStuck() {
    std::vector<std::string> paths;
    for (const GameObject* object : Touchables()) paths.push_back(object->Path());
    const std::string& scene = Scenes::ActiveName();
    const Gesture wanted = Ask();
    // The first reason that holds is given. A gesture can be false and still name what it wanted
    // to grab, which tells an object out of reach from a player with nothing to do.
    const std::string why = World::Current().IsQuitting() ? "the game quit"
                            : !PlayerOf(scene)            ? "the scene has no player"
                            : wanted ? fmt::format("{} gestures did not finish it", _journey.errand.Count(wanted.step))
                            : wanted.grab.Object()
                                ? wanted.grab.Object()->Path() + " cannot be touched, or its target is missing"
                                : "the player finds nothing to do";
    Log::Error("stuck in {} at step \"{}\": {}. Touchable now: [{}]{}", scene, _lastStep, why, fmt::join(paths, ", "),
               IsScreenCovered() ? "; the screen is covered" : "");
    if (!_shots) _shots.emplace(std::filesystem::temp_directory_path() / fmt::format("playtest-{}", getpid()));
    Log::Warning("the last picture is {}", _shots->Take(scene, "stuck", {}).string());
}

void Run::Step() {
    // An answer takes real time, so the game's clock must not run away from it.
    if (Http::IsBusy()) std::this_thread::sleep_for(std::chrono::duration<double>(World::kStepSeconds));
    if (IsBackDue()) PressBackKey();
    // The finger looks at the screen in the shape in which its press lands.
    ResizeWhenDue();
    if (_options.secondFinger) _secondFinger.Advance(IsRestless());
    _figures.Step();
    if (_trace) _trace->Note(_hand);
    if (_sceneShotAt && Now() >= *_sceneShotAt) {
        _sceneShotAt.reset();
        Shoot("open");
    }
}

// Zero or a negative time takes no step and answers true.
bool Run::Pass(double seconds) {
    const int scene = _sceneCount;
    for (const double end = Now() + seconds; Now() < end && scene == _sceneCount;) Step();
    return scene == _sceneCount;
}

void Run::Shoot(const std::string& step, std::optional<Vec2> finger) {
    if (_shots) _shots->Take(Scenes::ActiveName(), step, finger);
    _nextWatchShot = Now() + kWatchShotSeconds;
}

}  // namespace Playtest
