#pragma once

#include "Scripts/18_Hoteling/02_Bath/01_ShowerBall/BubbleCollider.h"
#include "Scripts/18_Hoteling/02_Bath/HotelBathAnimal.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath {

namespace _02_PopBubble {
class BubbleSpawnerController;
}
namespace _03_Shower {
class HotelShower;
}

// The guest's bath: foam with the shower ball, a game of popping bubbles, a rinse, a blow-dry, and its claws and paws
// looked after in a close-up.
class HotelBathActivity : public ActivityBase {
public:
    // Places in the particle list.
    enum Particle { kJoy = 0, kPop = 3, kDry = 6, kClaw = 7, kLotion = 8, kCleanPaw = 9, kEnd = 10 };

    static void Describe(Fields<HotelBathActivity>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(Start()); }

    // The guest's body bubbles, and how large each is.
    static int SetBodyBubbleNum(EAnimalKind kind);
    static float SetBodyBubbleScale(EAnimalKind kind);
    static int SetBodyBubbleNum() { return SetBodyBubbleNum(PatientKind()); }

    void InitPopBubble();
    void EndPopBubble() { StartRoutine(CEndPopBubble()); }
    Routine CEndPopBubble();
    void EndShower();
    void EndDryer() { StartRoutine(CEndDryer()); }
    Routine CEndDryer();
    void StartMoistureStick();
    void EndBath() { StartRoutine(CEndBath()); }
    Routine CEndBath();

    Ref<HotelBathAnimal> BathAnimal() const { return _hotelBathAnimal; }
    const std::vector<Ref<_01_ShowerBall::BubbleCollider>>& Bubbles() const { return _bubbleList; }

    Ref<SkeletonAnimation> bathAnimalSkelAnim;
    Prefab bubblePref;
    Ref<SupportHand> supportHand;
    Ref<_02_PopBubble::BubbleSpawnerController> bubbleSpawner;
    Ref<_03_Shower::HotelShower> showerHead;
    Asset<Atlas> cureAtlas;
    Ref<IngamePopUp> footPopUp;

private:
    Routine Start();
    void HangBubbles(const BoneFollowers& bones);

    Ref<HotelBathAnimal> _hotelBathAnimal;
    std::vector<Ref<_01_ShowerBall::BubbleCollider>> _bubbleList;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath
