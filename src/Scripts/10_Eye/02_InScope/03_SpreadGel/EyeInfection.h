#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_03_SpreadGel {

// A little sore on the white of the eye. Gel held on it spreads, and then the sore swells once and shrinks away.
class EyeInfection : public Component {
public:
    void OnCreate() override;

    // One step of holding the gel on it.
    void TimeSpreadGel(Action endCallback);
    void EndScaling();
    bool IsTreated() const { return bEnd; }

    Ref<SpriteRenderer> gelSr;
    Ref<Collider> bodyCollider2D;
    Action endCallback;
    float completeDuration = 2;
    float currScale = 0;
    bool bEnd = false;

    static constexpr float kDoneScale = 0.85f;
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_03_SpreadGel
