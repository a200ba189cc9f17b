#pragma once

#include "Scripts/Common/SingletonMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_04_Intro {

// Pomu and Rumi welcome the child in front of the hospital. After the first time it can be skipped.
class IntroScene : public SingletonMasterScene<IntroScene> {
public:
    static void Describe(Fields<IntroScene>& fields);
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { StartRoutine(CGreet()); }

    void OnPressSkip();

    Ref<CustomUIButton> skipButton;
    Ref<SkeletonAnimation> pomu, rumi;

private:
    static constexpr auto _idle = "idle", _talk = "talk", _laugh = "laugh";

    Routine CGreet();
};

}  // namespace Pomuru_Vetaria::Scripts::_04_Intro
