#pragma once

#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::ScreenEffect {

// The curtain: "open" draws it across the screen and "close" takes it away.
class LoadingSpine : public Component {
public:
    void OnCreate() override { _skeletonGraphic = GetComponent<SkeletonAnimation>(); }

    bool IsPlaying() const { return _isPlaying; }
    void PlayAnimation(const std::string& key, Action endCallback = {});

private:
    Ref<SkeletonAnimation> _skeletonGraphic;
    bool _isPlaying = false;
};

}  // namespace Brelo::Module::ScreenEffect
