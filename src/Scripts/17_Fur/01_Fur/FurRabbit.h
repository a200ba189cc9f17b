#pragma once

#include "Scripts/17_Fur/01_Fur/FurHurtPoint.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

class FurActivity;

// The rabbit on the table. It scratches its sores until the collar is on, and flinches at each pad.
class FurRabbit : public Component {
public:
    static void Describe(Fields<FurRabbit>& fields);
    void OnCreate() override;

    void Init(Ref<FurActivity> activity);
    // Puts each sore on its bone, gel_0 to gel_5.
    void SetGelToBone();
    void SetNeckCollar();
    void ActiveHurtPoint();
    void AttachPad(int index);

    std::vector<Ref<FurHurtPoint>> hurtPoints;

private:
    static constexpr auto _idleBase = "idle_0{0}", _touch02 = "touch_02";

    Ref<SkeletonAnimation> _rabbitSkelAnim;
    Ref<Collider> _bodyCol;
    Ref<FurActivity> _furActivity;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
