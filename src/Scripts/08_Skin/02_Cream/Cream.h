#pragma once

#include <set>

#include "Scripts/Common/Kit.h"
#include "Scripts/Common/Painting.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_02_Cream {

// A dollop of cream. It paints the scratches, and each one uses a little of it up.
class Cream : public GrabObjectBase {
public:
    static void Describe(Fields<Cream>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { RefreshGrabInput(creamCases); }
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;

    void ActiveCream() { SetActiveTouch(true); }
    // One more scratch is covered. Tells the caller how many are.
    void CreamClearCount(int& count);

    std::vector<Ref<Painting>> faceCreams;
    std::vector<Ref<SpriteRenderer>> creamCases;
    Ref<LoopParticleOnOff> tailParticle;

    static constexpr int kScratches = 4;

private:
    void TakeFromCase();
    void ArmSurfaces(bool armed);
    void Shrink();

    Ref<SpriteRenderer> _cream;
    // The names of the surfaces that it has reached.
    std::set<std::string> _hurtCollider;
    int _clearCount = 0;
    bool _noneDrawing = true;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_02_Cream
