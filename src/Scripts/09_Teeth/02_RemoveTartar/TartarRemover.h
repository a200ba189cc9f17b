#pragma once

#include "Scripts/09_Teeth/TouchedThing.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_02_RemoveTartar {

class TartarBundle;

// The drill for the front of the teeth. It tilts one way over the upper teeth and another over the lower, and leaves
// after the 24th piece.
class TartarRemover : public GrabObjectBase {
public:
    using ERemoverPos = EJaw;

    static void Describe(Fields<TartarRemover>& fields);
    void OnCreate() override;
    void OnUpdate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;

    ERemoverPos RemovePos() const { return _removePos; }

    Ref<SkeletonAnimation> removerSkelAnim;

    static constexpr int kPieces = 24;
    static constexpr float kUpAngle = 70, kDownAngle = 90;

private:
    void CountPiece();

    ERemoverPos _removePos = ERemoverPos::Up;
    int _removeCount = 0;
    Tween _rotateTween;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_02_RemoveTartar
