#pragma once

#include "Scripts/18_Hoteling/02_Bath/04_Dryer/EHotelDryerSide.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath {

// The guest in the bath: its moods under the foam, the spray and the warm air, its wet fur and its water drops.
class HotelBathAnimal : public Component {
public:
    static constexpr int kDrops = 6, kWetFur = 3;

    static void Describe(Fields<HotelBathAnimal>& fields);
    void OnCreate() override;

    BoneFollowers SetAnimalSkelAnim();
    void SetIdleAnim(int index);
    void SetHappyAnim(bool isEnd);
    void ShowerBallReact();
    void SetShowerJoyAnim();
    void SetDryAnim(_04_Dryer::EHotelDryerSide side);
    void SetWetFur(bool isOn);
    void SetWaterDrop(bool isOn);
    void SetWaterDropAlpha(float value);
    void ActiveBodyCollider(bool active) { _bodyCol2D->SetEnabled(active); }

    Ref<SkeletonAnimation> Skeleton() const { return _bathAnimalSkelAnim; }

    Ref<GameObject> heartParticlePoint;

private:
    static constexpr auto _idleBase = "idle_0{0}", _joy = "joy", _happy01 = "happy_01", _dryL = "dry_left",
                          _dryR = "dry_right";

    Ref<SkeletonAnimation> _bathAnimalSkelAnim;
    Ref<BoxCollider> _bodyCol2D;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath
