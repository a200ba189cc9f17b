#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_06_OtoScope {

// Where the otoscope goes in: it rides on the patient's ear. Its child 0 is the point the scope goes to, and its
// collider takes the drop.
class OtoScopeGuideLine : public Component {
public:
    static constexpr float kSpeed = 5;
    static constexpr Vec2 kPoodleTargetAt{-1.15f, 0.17f};

    static void Describe(Fields<OtoScopeGuideLine>& fields);
    void OnFirstFrame() override;

    void MoveToTargetPoint(ObjectRef otoScope);

    Prefab particle;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_06_OtoScope
