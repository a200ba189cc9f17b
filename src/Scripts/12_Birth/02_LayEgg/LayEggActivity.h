#pragma once

#include "Scripts/12_Birth/02_LayEgg/EggReleaseController.h"
#include "Scripts/12_Birth/02_LayEgg/LayEggMask.h"
#include "Scripts/12_Birth/02_LayEgg/UltraSonicChecker.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

// The delivery: the mask, the ultrasound, then three eggs pushed out into the basket. Each stage calls the next
// hand-over when the child has done it.
class LayEggActivity : public ActivityBase {
public:
    static void Describe(Fields<LayEggActivity>& fields);
    void OnFirstFrame() override { StartRoutine(COpening()); }
    void Dress() override;

    // The hand-overs, in the order of play.
    void SetAnimalMaskAnimFlow() { StartRoutine(CSetAnimalMaskAnimFlow()); }
    void ReadyToEggRelease() { StartRoutine(CReadyToEggRelease()); }
    void EndEggRelease() { StartRoutine(CEndEggRelease()); }
    Routine CEndEggRelease();

    // A push hurts a little: the parrot strains at half speed until it is let go.
    void SetParrotPainAnim(bool playPain);
    // 1 to 3; the third is the relief after the last egg, at full speed again.
    void SetParrotIdleAnim(int index);

    Ref<SkeletonAnimation> layAnimalSkelAnim, monitorSkelAnim;
    Ref<SpriteRenderer> animalStomachFront;
    Ref<GameObject> maskPoint, zoomObject;
    Ref<LayEggMask> layEggMask;
    Ref<UltraSonicChecker> sonicChecker;
    Ref<EggReleaseController> eggReleaseController;

private:
    static constexpr const char* _idle = "idle_0{0}";
    static constexpr const char* _pain01 = "pain_01";
    static constexpr const char* _pain02 = "pain_02";
    static constexpr const char* _close = "close";
    static constexpr const char* _smile = "smile";
    static constexpr float _maskLocalPoint = 1.28f;

    Routine COpening();
    Routine CSetAnimalMaskAnimFlow();
    Routine CReadyToEggRelease();

    TrackEntry _track;
};

// Places in the activity's particle list.
enum LayEggParticle {
    kMaskOn = 0,
    kGel = 2,
    kSonicDone = 3,
    kBlueEgg = 4,
    kGreenEgg = 5,
    kBasketFull = 6,
    kDelivered = 7,
};

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
