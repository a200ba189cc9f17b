#pragma once

#include "Scripts/Common/ActivityBase.h"
#include "Scripts/Common/AnimationUtil.h"

namespace Pomuru_Vetaria::Scripts::_07_Opening {

// The patient shows what is wrong and Pomu takes a look; then the view closes in and the department opens.
class OpeningActivity : public ActivityBase {
public:
    static void Describe(Fields<OpeningActivity>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(COpening()); }

    Ref<SkeletonAnimation> animalSkelAnim, pomuSkelAnim;
    Ref<GameObject> zoomObject;

private:
    static constexpr auto _openingAnimBase = "common02_opening/{0}";
    static constexpr auto _idle = "idle", _idle01 = "idle_01", _idle02 = "idle_02";
    static constexpr auto _surprise = "surprise", _talk = "talk", _sick = "sick";

    static std::string AnimName(std::string_view name) { return fmt::format(_openingAnimBase, name); }
    Routine COpening();
    void ShowSymptom(const std::string& ailment, bool isEmergency);

    Ref<AnimationUtil> _animationUtil;
    TrackEntry _track;
    Tween _zoomInSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_07_Opening
