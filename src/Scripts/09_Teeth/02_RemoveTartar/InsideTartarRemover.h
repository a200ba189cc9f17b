#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_02_RemoveTartar {

// The drill for the inside of the teeth, in the mirror's close-up. After 15 pieces the row of teeth slides along, and
// after 10 more the drill leaves.
class InsideTartarRemover : public GrabObjectBase {
public:
    static void Describe(Fields<InsideTartarRemover>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;

    void WaitToNextTeethArea();
    Routine CNextInsideTartar();
    Routine CEndInsideTartar();

    Ref<SkeletonAnimation> removerSkelAnim;
    Ref<GameObject> insideTeeth;
    std::vector<Ref<Collider>> nextInsideTartars;

    static constexpr int kFirstArea = 15, kSecondArea = 10;
    static constexpr float kSecondAreaX = -3.39f;

private:
    void CountPiece();

    int _removeCount = 0;
    int _completeCount = kFirstArea;
    bool _bWaitNext = false;
    bool _bEndEvent = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_02_RemoveTartar
