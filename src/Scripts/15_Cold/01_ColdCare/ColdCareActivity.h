#pragma once

#include "Scripts/15_Cold/01_ColdCare/01_Thermometer/ThermoGauge.h"
#include "Scripts/15_Cold/ColdMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare {

// Places in the care activity's particle list.
enum ColdCareParticle {
    kBreath = 0,  // Under the mask, kept until the patient has relaxed: it loops, and is destroyed by the mask.
    kNostrilClean = 5,
    kMeasuredParticle = 6,  // Where the temperature was taken, and at each place heard with the stethoscope.
    kMaskPuff = 7,
    kNoseClean = 8,
};

// The temperature, the stethoscope, the mask and the nose. The hand brings five tools; each tool, or the hand-over it
// calls, asks for the next.
class ColdCareActivity : public ActivityBase {
public:
    static void Describe(Fields<ColdCareActivity>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(COpening()); }

    void SetStethoPopUpAnimal();
    // The eyes close while the temperature is taken.
    void SetAnimalCloseAnim() { coldAnimalSkelAnim->Loop(Pose(_close)); }
    // The hand-overs, in the order of play.
    void StartStethoScope();
    void StartNoseCure();
    void WaitRelaxAnim(Action endCallback) { StartRoutine(CWaitRelaxAnim(endCallback)); }
    void StartNoseClean();
    void EndNoseClean() { StartRoutine(CEndNoseClean()); }
    Routine CEndNoseClean();

    Asset<Atlas> cureAtlas;
    Ref<SkeletonAnimation> coldAnimalSkelAnim;
    Ref<GameObject> zoomObject;
    Ref<SupportHand> supportHand;
    Ref<GameObject> touchPoint, maskGuideLine;
    Ref<_01_Thermometer::ThermoGauge> thermoGauge;
    Ref<IngamePopUp> stethoPopUp;
    Ref<SkeletonAnimation> stethoPopUpAnimal;
    // The labrador's first, then the one for any other dog.
    std::vector<Asset<RigData>> stethoPopUpAnimalAssets;
    Ref<IngamePopUp> noseCleanPopUp;

    // Where the patient stands while it is cared for.
    static constexpr Vec2 kCloseZoomAt{1.1f, -0.33f};
    static constexpr float kCloseZoom = 1.3f;

private:
    static constexpr auto _coldAnimBase = "game04_cold/{0}";
    static constexpr auto _relax = "relax", _idle01 = "idle_01", _idle02 = "idle_02", _idle03 = "idle_03",
                          _close = "close", _good = "good";

    static std::string Pose(const char* name) { return fmt::format(_coldAnimBase, name); }
    Routine COpening();
    Routine CWaitRelaxAnim(Action endCallback);

    BoneFollowers _animalSkelUtil;
    TrackEntry _track;
};

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare
