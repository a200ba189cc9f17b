#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Native {

// The desktop's intro video: the logo's animation with its jingle, played once. It reports its end, and goes.
class IntroVideo : public Component {
public:
    static void Describe(Fields<IntroVideo>& fields);
    void OnFirstFrame() override;

    Ref<SkeletonAnimation> logo;
    Ref<AudioSource> jingle;

private:
    Routine CPlay();
};

}  // namespace Brelo::Module::Native
