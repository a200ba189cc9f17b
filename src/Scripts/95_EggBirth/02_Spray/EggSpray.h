#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_02_Spray {

// The water spray. Only while it is held does its mist wet the eggs.
class EggSpray : public GrabObjectBase {
public:
    static void Describe(Fields<EggSpray>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;

    // One more egg is wet through.
    void CountComplete();

private:
    static constexpr const char* _spray = "spray";
    static constexpr const char* _idle = "idle";

    Ref<SkeletonAnimation> _spraySkelAnim;
    int _completeCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_02_Spray
