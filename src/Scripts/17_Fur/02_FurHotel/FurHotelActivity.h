#pragma once

#include "Engine/Ui/UiImage.h"
#include "Scripts/17_Fur/02_FurHotel/02_Scratcher/FurScratcher.h"
#include "Scripts/17_Fur/02_FurHotel/03_ToyRope/FurToyRopeController.h"
#include "Scripts/17_Fur/02_FurHotel/FurHotelRabbit.h"
#include "Scripts/17_Fur/02_FurHotel/FurHotelRoomSetting.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel {

// The rabbit's stay in its hotel room: Rumi explains, the child furnishes the room, the rabbit hops in, takes its
// medicine, plays with the scratcher and then with the rope toys.
class FurHotelActivity : public ActivityBase {
public:
    // Places in the particle list.
    enum Particle { kThanks = 1, kJoyStars = 3, kScratch = 5, kFinale = 7, kTapA = 8, kTapB, kTapC };

    static void Describe(Fields<FurHotelActivity>& fields);
    void OnFirstFrame() override { StartRoutine(COpening()); }

    void StartEatRabbit() { StartRoutine(CStartEatRabbit()); }
    void StartScratcher() { StartRoutine(CStartScratcher()); }
    void StartToyRope() { StartRoutine(CStartToyRope()); }
    TrackEntry RabbitEat() { return furHotelRabbit->RabbitEat(); }

    Ref<FurHotelRabbit> furHotelRabbit;
    Ref<FurHotelRoomSetting> furHotelRoomSetting;
    Ref<SpriteRenderer> backGround;
    Ref<UiImage> darkBack;
    Ref<SkeletonAnimation> rumiSkelAnim;
    Ref<SupportHand> supportHand;
    Ref<GameObject> bowl;
    Ref<_02_Scratcher::FurScratcher> furScratcher;
    Ref<_03_ToyRope::FurToyRopeController> ropeController;

private:
    Routine COpening();
    Routine CStartEatRabbit();
    Routine CStartScratcher();
    Routine CStartToyRope();
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel
