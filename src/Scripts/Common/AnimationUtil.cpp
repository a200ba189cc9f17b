/*
 * Plays queues of animations as routines, and can also loop one animation a fixed number of times.
 * PlayAnimationQueue keeps a handle to each routine it starts, and StopAllAnimCoroutine stops them
 * through those handles. The handles and the stop flag are shared by all queues of the component,
 * so a queue that reaches its end stops the others too.
 */
#include "Scripts/Common/AnimationUtil.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

REGISTER_COMPONENT(AnimationUtil);

void AnimationUtil::PlayAnimationQueue(AnimationCounts animationLoop, Ref<SkeletonAnimation> skeletonAnimation,
                                       bool bLoop, AnimationSounds soundLoop, Action loopEndCallBack,
                                       bool mixDurationZero) {
    const RoutineHandle queue =
        StartRoutine(CPlayAnimationLoop(std::move(animationLoop), skeletonAnimation, bLoop, std::move(soundLoop),
                                        std::move(loopEndCallBack), mixDurationZero));
    animCoroutine.push_back(queue);
}

Routine AnimationUtil::CPlayAnimationLoop(AnimationCounts animationLoop, Ref<SkeletonAnimation> skeletonAnimation,
                                          bool bLoop, AnimationSounds soundLoop, Action loopEndCallBack,
                                          bool mixDurationZero) {
    _bStop = false;
    int plays = 0;
    // An empty queue skips the loop and goes straight to the callback.
    for (size_t position = 0; position < animationLoop.size() && !_bStop;) {
        const std::string& name = animationLoop[position].first;
        const TrackEntry entry = _trackEntry = skeletonAnimation->Play(name);
        if (mixDurationZero) entry.SetMixDuration(0);
        // Searched by animation name, so the first entry with that name wins, and its sound plays
        // again at each repeat.
        const auto sound = std::ranges::find(soundLoop, name, &AnimationSounds::value_type::second);
        if (sound != soundLoop.end()) PlaySound(sound->first);
        // An animation of no length must not spin a looping queue within one frame.
        if (entry.IsDone()) co_await Seconds(0);
        co_await entry;
        if (!entry) co_return;

        // With {a, 2}, {b, 1} the first end of a makes plays 1 and repeats it, the second makes it
        // 2 and moves on to b. A count of 0 still plays once, as the check comes after playing.
        if (++plays < animationLoop[position].second) continue;
        plays = 0;
        if (++position == animationLoop.size() && bLoop) position = 0;
    }
    if (!_bStop) StopAllAnimCoroutine();
    loopEndCallBack();
}

void AnimationUtil::SpineAnimationOfKey(Ref<SkeletonAnimation> skeleton, const std::string& aniKey, int loopCount,
                                        Action endCallback) {
    _trackEntry = skeleton->Loop(aniKey);
    // The lambda is mutable because it carries its own countdown: a loopCount of 3 goes 2, 1, 0
    // and freezes at the third end. A count of 0 goes to -1 and passes the freeze by.
    skeleton->onComplete.Add(this, [skeleton, endCallback, left = loopCount]() mutable {
        if (--left != 0) return;
        skeleton->Current().SetTimeScale(0);
        endCallback();
    });
}

void AnimationUtil::StopAllAnimCoroutine() {
    _bStop = true;
    // The list is emptied before the first Stop, so no handle is stopped twice.
    for (const RoutineHandle& queue : std::exchange(animCoroutine, {})) queue.Stop();
}

}  // namespace Scripts::Common
