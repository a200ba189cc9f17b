#pragma once

#include "Engine/Ui/UiImage.h"
#include "Scripts/18_Hoteling/03_Care/HotelCareAnimal.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care {

// Bedtime: a snack in three bites, then the guest is stroked to sleep, night falls and the stars come out.
class HotelCareActivity : public ActivityBase {
public:
    // Places in the particle list.
    enum Particle { kHearts = 0, kNight = 6 };

    static void Describe(Fields<HotelCareActivity>& fields);
    void OnFirstFrame() override { StartRoutine(Start()); }

    void ReadyToSleep() { StartRoutine(CReadyToSleep()); }
    Routine CReadyToSleep();
    void EndHotelCare() { StartRoutine(CEndHotelCare()); }
    Routine CEndHotelCare();

    Ref<SupportHand> supportHand;
    Ref<HotelCareAnimal> careAnimal;
    Ref<UiImage> darkLightBox;
    Ref<SkeletonAnimation> starSkelAnim;

private:
    Routine Start();
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care
