#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_01_Heat {

// The leg in the close-up. The ice bag settles on its swelling and sinks as that goes down.
class LegIcing : public Component {
public:
    static void Describe(Fields<LegIcing>& fields);
    void OnFirstFrame() override;

    void StartLegIcing(ObjectRef iceBag) { StartRoutine(CStartLegIcing(iceBag)); }

    Ref<GameObject> iceStartPoint;
    Ref<SkeletonAnimation> brokenLegSkelAnim;

private:
    static constexpr const char* _idle01 = "idle_01";
    static constexpr const char* _down = "down";
    static constexpr const char* _idle02 = "idle_02";

    Routine CStartLegIcing(Ref<GameObject> iceBag);
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_01_Heat
