#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone {

// Marks the collider that an X-ray has to find.
class FindMatchPoint : public Component {
public:
    void SetMatchPointActive(bool active);
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone
