#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare {

// The tip of one claw on a front paw. Clipped, it spins away off the screen.
class ClawPiece : public Component {
public:
    void OnCreate() override;

    void CutClaw();

    bool IsCut() const { return !_clawCol2D->IsEnabled(); }

private:
    Ref<Collider> _clawCol2D;
    Ref<SpriteRenderer> _clawSr;
    Vec2 _jumpPos;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare
