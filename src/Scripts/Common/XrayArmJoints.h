#pragma once

#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// Bends the X-ray's arm so that it reaches from its shoulder to the monitor's wrist, and draws it out when that is far.
class XrayArmJoints : public Component {
public:
    void OnCreate() override { _arm = GetComponent<SkeletonAnimation>(); }
    void OnLateUpdate() override;

private:
    void LayLimb(std::string_view bone, Vec2 from, Vec2 to);

    Ref<SkeletonAnimation> _arm;
};

}  // namespace Scripts::Common
