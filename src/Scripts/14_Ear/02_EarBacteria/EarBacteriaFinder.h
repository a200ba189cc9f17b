#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria {

// The lens. It glides after the held finger, and the germs under it can be seen and tapped. A press that begins on a
// germ holds the lens still until the finger is lifted.
class EarBacteriaFinder : public Component {
public:
    // Its margins from the edges of the view.
    static constexpr float kSideMargin = 0.9f, kTopMargin = 0.9f, kBottomMargin = 1.1f;

    static void Describe(Fields<EarBacteriaFinder>& fields);
    void OnCreate() override;
    void OnUpdate() override;

    void SetGuide();
    void SetActiveFinder(bool active);
    void SetColliderActive(bool active) { _finderCollider2D->SetEnabled(active); }
    void KillGuide();
    // Where the lens goes when asked to go to `wanted`: an axis that would take it further out of its band stays.
    Vec2 Bounded(Vec2 wanted) const;

    bool CanMove() const { return _canMove; }

    float speed = 1;

private:
    void Follow(Vec2 pointer);

    Ref<Collider> _finderCollider2D;
    bool _bKillTouch = false;
    Tween _guideSeq;
    bool _canMove = true;
    Vec2 _boundary;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria
