#pragma once

#include "Scripts/11_Stomach/03_Stomach/StomachOxygenMask.h"
#include "Scripts/11_Stomach/03_Stomach/StomachXray.h"
#include "Scripts/11_Stomach/StomachMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach {

// Places in the table's particle list.
enum StomachTableParticle {
    kOnTarget = 0,  // The mask on the face, the X-ray on the trouble, and the clean stomach.
    kWell = 2,      // The closing.
};

// The operating table. The first time it opens the child puts the mask on and finds the trouble with the X-ray; when
// it opens again, after the cleaning and the intestine, it shows the clean stomach, takes the mask off and leaves for
// the ward.
class StomachActivity : public ActivityBase {
public:
    static void Describe(Fields<StomachActivity>& fields);
    void OnEnable() override;
    void Dress() override;

    // The hand-overs, in the order of play.
    void SetAnimalMaskAnimFlow() { StartRoutine(CSetAnimalMaskAnimFlow()); }
    Routine CSetAnimalMaskAnimFlow();
    void StartStomachCure() { StartRoutine(CStartStomachCure()); }
    Routine CStartStomachCure();

    bool IsEnded() const { return _bEndStomach; }

    Ref<SkeletonAnimation> surgeryAnimal, monitorSkelAnim;
    Ref<GameObject> maskPoint, zoomObject;
    Ref<StomachOxygenMask> oxygenMask;
    Ref<StomachXray> xray;

private:
    static constexpr const char* _stomachAnimNameBase = "game07_stomach/{0}";
    static constexpr const char *_idle01 = "idle_01", *_idle02 = "idle_02", *_idle03 = "idle_03", *_close = "close",
                                *_smile = "smile";
    static constexpr std::array _maskLocalPoints{1.67f, 0.94f};

    static std::string Pose(const char* name) { return fmt::format(_stomachAnimNameBase, name); }
    Routine COpening();
    Routine CEndStomach();

    TrackEntry _track;
    bool _bOpened = false;
    bool _bEndStomach = false;
    bool _bXrayGone = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach
