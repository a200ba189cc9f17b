#pragma once

#include <optional>

#include "Engine/Core/World.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

// What a Tween stands for: one changing value, or a sequence of further timelines.
class Timeline : public Tracked {
public:
    Timeline(Life owner, double duration) : owner(owner), duration(duration) {}

    bool IsLive() const { return GetLife().IsAlive() && owner.IsAlive() && (!_parent || _parent->IsLive()); }
    bool IsComplete() const { return _complete; }
    bool IsPaused() const { return _parent ? _parent->IsPaused() : _paused; }

    void Advance(double seconds);
    void SetPaused(bool paused);
    void Rewind();
    void Kill();

    void Insert(double at, std::unique_ptr<Timeline> step);
    void Prepend(std::unique_ptr<Timeline> step);
    void Postpone(double seconds);

    Life owner;
    Life target;
    std::string id;
    double duration;
    double delay = 0;
    double lastAppendedAt = 0;
    float speed = 0;
    float timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::optional<Curve> ease;
    bool autoKill = true;
    bool ignoresTimeScale = false;
    std::function<float()> begin;
    // Empty for a sequence.
    std::function<void(float)> apply;
    Action onStart, onUpdate, onLoop, onComplete, onRewind;

private:
    struct Step {
        double at;
        std::unique_ptr<Timeline> timeline;
    };

    // These return false when a callback paused, rewound or killed what is playing.
    bool PlayTo(double time);
    bool PlayCycleTo(double position);
    bool Raise(const Action& action);

    void Begin();
    // Returns the step's length.
    double Adopt(Timeline& step);
    // Writes the values of a moment that has been played before, without callbacks.
    void Show(double time);
    void ShowCycle(double position);
    void Restore();
    void RestoreSteps();
    bool RunsBackwards(int cycle) const { return loopType == LoopType::Yoyo && cycle % 2 == 1; }
    double Length() const;
    float Progress(float t) const;
    Timeline& Root() { return _parent ? _parent->Root() : *this; }

    std::vector<Step> _steps;  // By start time.
    Timeline* _parent = nullptr;
    double _time = 0;
    int _cycle = 0;
    int _interruptions = 0;
    bool _hasStartValues = false;
    bool _started = false;
    bool _complete = false;
    bool _paused = false;
};

// Owns and steps the timelines that are in no sequence, oldest first, so that the later of two has the last word.
class TweenPlayer : public System {
public:
    Timeline& Add(std::unique_ptr<Timeline> timeline) { return *_timelines.emplace_back(std::move(timeline)); }
    void Reserve(size_t count) { _timelines.reserve(count); }
    // Null when it is in a sequence already.
    std::unique_ptr<Timeline> Take(const Timeline* timeline);
    std::vector<Timeline*> Find(const std::function<bool(const Timeline&)>& matches) const;

    void Step(Phase phase) override;

private:
    std::vector<std::unique_ptr<Timeline>> _timelines;
};

}  // namespace Engine
