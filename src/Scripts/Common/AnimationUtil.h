#pragma once

#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// Plays a skeleton's animations one after the other, with their sounds.
class AnimationUtil : public Component {
public:
    // In order: an animation and how often it plays.
    using AnimationCounts = std::vector<std::pair<std::string, int>>;
    // A sound key and the animation at whose start it plays.
    using AnimationSounds = std::vector<std::pair<std::string, std::string>>;

    // The queue is given up, without the callback, when something else takes over the skeleton's track.
    void PlayAnimationQueue(AnimationCounts animationLoop, Ref<SkeletonAnimation> skeletonAnimation, bool bLoop,
                            AnimationSounds soundLoop = {}, Action loopEndCallBack = {}, bool mixDurationZero = false);
    // Loops the animation, and freezes it at its loopCount-th end.
    void SpineAnimationOfKey(Ref<SkeletonAnimation> skeleton, const std::string& aniKey, int loopCount,
                             Action endCallback);
    void StopAllAnimCoroutine();

    std::vector<RoutineHandle> animCoroutine;

private:
    Routine CPlayAnimationLoop(AnimationCounts animationLoop, Ref<SkeletonAnimation> skeletonAnimation, bool bLoop,
                               AnimationSounds soundLoop, Action loopEndCallBack, bool mixDurationZero);

    TrackEntry _trackEntry;
    bool _bStop = false;
};

}  // namespace Scripts::Common
