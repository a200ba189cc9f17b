#pragma once

#include "Scripts/09_Teeth/TeethParticles.h"
#include "Scripts/Common/Kit.h"
#include "Scripts/Common/Scratch.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth {

namespace _04_Infection {
class Infection;
}
namespace _05_Virus {
class VirusSpawner;
}

// The whole dental treatment, on a close view of the open mouth. It keeps no step counter: each step calls the next
// hand-over when the child has done it.
class TeethActivity : public ActivityBase {
public:
    static void Describe(Fields<TeethActivity>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(COpening()); }

    // The hand-overs, in the order of play.
    // Every breath cloud calls it as it arrives; the first call brings the spray.
    void StartRemoveSmellBreath();
    void StartRemoveTartar();
    void StartMouthInside() { StartRoutine(CStartMouthInside()); }
    void EndMouthInside() { StartRoutine(CEndMouthInside()); }
    void EndWaterGun();
    void StartSwabInfection() { StartRoutine(CStartSwabInfection()); }
    // With the number of infections treated so far.
    void CureNextInfection(int index) { StartRoutine(CStartCureUpInfection(index)); }
    void StartRemoveVirus();
    // One germ hit. The callback runs once, when the gauge is full.
    void AddVirusGauge(Action endCallback);
    void StartWhitening();
    Routine CEndTeeth();
    void EndTeeth() { StartRoutine(CEndTeeth()); }

    Ref<GameObject> zoomObject;
    // The face of a Persian, then that of every other cat.
    std::vector<Asset<RigData>> animalSkelDataAssets;
    Asset<Atlas> cureAtlas;
    Ref<SkeletonAnimation> teethAnimal;
    Ref<GameObject> mouthBundle;
    Ref<SupportHand> supportHand;
    Ref<IngamePopUp> mouthInsidePopup;
    Ref<GameObject> teethMirror, teethMirrorTargetPos;
    std::vector<Ref<_04_Infection::Infection>> infections;
    Ref<Gauge> virusGauge;
    Ref<_05_Virus::VirusSpawner> virusSpawner;
    Ref<Scratch> dirtyTeethScratch;

    static constexpr std::string_view kIdle01 = "idle_01", kIdle02 = "idle_02", kDown = "down", kLaugh = "laugh",
                                      kUp = "up";

private:
    Routine COpening();
    Routine CStartMouthInside();
    Routine CEndMouthInside();
    Routine CStartSwabInfection();
    Routine CStartCureUpInfection(int index);
    void StartInfection(int index);

    Ref<GameObject> _dirtyBundle;
    bool _bReach = false;
    Vec2 _teethMirrorStartPoint;
    TrackEntry _track;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth
