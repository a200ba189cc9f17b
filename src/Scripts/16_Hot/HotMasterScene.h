#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot {

// The heat department: the drip, the bath and the drink, one after the other.
class HotMasterScene : public SingletonMasterScene<HotMasterScene> {
public:
    enum Activity { kDrip, kBath, kDrink };

    static void Describe(Fields<HotMasterScene>& fields);
    void OnCreate() override;

    // Gives an activity's lizard the patient's colour and its first animation.
    static void DressLizard(Ref<SkeletonAnimation> lizard, std::string_view idle);

    Asset<Atlas> cureAtlas;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot
