#pragma once

#include "Scripts/98_Hospitalize/01_Hospitalize/EmptyLingerPack.h"
#include "Scripts/98_Hospitalize/01_Hospitalize/HospitalizeParticles.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {

// The three cares of the ward, each in a close-up: a new drip bag, oxygen, and medicine by mouth.
class HospitalizeActivity : public ActivityBase {
public:
    static void Describe(Fields<HospitalizeActivity>& fields);
    void OnFirstFrame() override { StartRoutine(COpening()); }

    // Each closes its care and opens what follows.
    void EndLinger() { StartRoutine(CEndLinger()); }
    void EndOxygen() { StartRoutine(CEndOxygen()); }
    void EndEat() { StartRoutine(CEndEat()); }
    Routine CEndLinger();
    Routine CEndOxygen();
    Routine CEndEat();

    // The close-up waits for the medicine, and swallows it.
    void ReadyToEat();
    void Eat();

    Asset<Atlas> cureAtlas;
    Ref<SkeletonAnimation> animalSkelAnim, rumiSkelAnim, windSkelAnim, popUpAnimalSkelAnim;
    Ref<GameObject> zoomObjects, lingerBundle, lingerDirtyBundle, lingerCleanBundle, oxygenFull;
    Ref<GameObject> exclamation;
    // In the order of the cares.
    std::vector<Ref<GameObject>> exclamationPoints;
    Ref<IngamePopUp> lingerPopup, oxygenPopup, eatPopup;
    Ref<TrashBox> trashBox;
    Ref<SupportHand> supportHand;
    Ref<EmptyLingerPack> emptyLingerPack;
    Ref<SpriteRenderer> ringerLine;

private:
    static constexpr auto _idle = "idle", _happy = "happy", _breath = "breath", _joy = "joy", _talk = "talk";
    static constexpr auto _idle01 = "idle_01", _idle02 = "idle_02", _eat = "eat";

    Routine COpening();
    void DressPatient();
    // Marks the place of the next care.
    Routine SetExclamation();

    size_t _index = 0;
    TrackEntry _track;
};

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
