#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_01_Heat {

// In the examination room: the swollen leg is cooled, and the doctor calls for an X-ray.
class BoneHeatActivity : public ActivityBase {
public:
    static void Describe(Fields<BoneHeatActivity>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(COpening()); }

    void EndIcing() { StartRoutine(CEndIcing()); }

    Ref<SkeletonAnimation> boneAnimalSkelAnim, pomuTalkBalloon;
    Ref<GameObject> zoomObject;
    Ref<IngamePopUp> coldPopup;
    Ref<SupportHand> supportHand;

private:
    static constexpr const char* _heatAnimNameBase = "game06_bone/01_heat/{0}";
    static constexpr const char* _idle01 = "idle_01";
    static constexpr const char* _idle02 = "idle_02";

    Routine COpening();
    Routine CEndIcing();
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_01_Heat
