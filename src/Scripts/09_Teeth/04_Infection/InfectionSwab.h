#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection {

// The gel swab, which the hand brings standing in its bottle. Each sore spot takes two dabs; after the third spot of an
// infection the swab flies out and goes back into the bottle for the next.
class InfectionSwab : public GrabObjectBase {
public:
    static void Describe(Fields<InfectionSwab>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    void ResetSwab();

    Ref<SpriteRenderer> swabSr;
    int clearCount = 0;
    int infectionIndex = 0;

    static constexpr int kEndCount = 3;

private:
    void CountSpot();

    Vec2 _initLocalPos;
    float _initSwabLocalRotation = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection
