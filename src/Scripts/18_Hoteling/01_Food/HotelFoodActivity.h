#pragma once

#include "Engine/Ui/UiImage.h"
#include "Scripts/18_Hoteling/01_Food/FoodBowl.h"
#include "Scripts/18_Hoteling/RoomSettingBar.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food {

// Rumi welcomes the guest, the child furnishes its room, and the guest walks in, thanks the child and has dinner.
class HotelFoodActivity : public ActivityBase {
public:
    // Places in the particle list.
    enum Particle { kThanks = 0, kHearts = 1 };

    static void Describe(Fields<HotelFoodActivity>& fields);
    void OnFirstFrame() override { StartRoutine(Start()); }

    void EndRoomSetting();

    Ref<SkeletonAnimation> rumiSkelAnim;
    Ref<RoomSettingBar> roomSettingBar;
    Ref<SupportHand> supportHand;
    Ref<UiImage> darkBack;
    Ref<HotelFoodAnimal> foodAnimal;
    Ref<GameObject> zoomObj;
    Ref<FoodBowl> foodBowl;

private:
    Routine Start();
    Routine CReadyToEat();
    Routine CRoomTune();

    bool _welcomed = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food
