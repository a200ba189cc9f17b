#pragma once

#include "Scripts/18_Hoteling/01_Food/FoodBowl.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food {

// The bag of the guest's food. Dropped on the bowl it pours; anywhere else it goes back to the hand.
class HotelFood : public GrabObjectBase {
public:
    static void Describe(Fields<HotelFood>& fields) { fields.Base<GrabObjectBase>(); }
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;

    void SetFoodSkin();

private:
    static constexpr auto _idle = "idle", _pour = "pour", _out = "out";

    Routine CPlayPourSeq(Ref<FoodBowl> bowl);

    Ref<SkeletonAnimation> _foodSkelAnim;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food
