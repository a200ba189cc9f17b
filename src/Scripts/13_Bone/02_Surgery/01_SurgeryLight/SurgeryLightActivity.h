#pragma once

#include "Scripts/13_Bone/02_Surgery/01_SurgeryLight/LightingButton.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_01_SurgeryLight {

// Before any operation: the doctor speaks, and the child switches the lamps on. What follows listens to endActivity.
class SurgeryLightActivity : public ActivityBase {
public:
    static void Describe(Fields<SurgeryLightActivity>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(COpening()); }
    void Dress() override;

    void EndLighting() { StartRoutine(CEndLighting()); }

    Event<> endActivity;
    Ref<SkeletonAnimation> surgeryPomu, surgeryAnimal;
    Ref<LightingButton> lightButton;
    Ref<GameObject> zoomObject;
    // The folder of the patient's animations, if they have one.
    std::string gameKind;
    std::string narrSoundKey, paceSoundKey;

private:
    static constexpr const char* _gameAnimNameBase = "{0}/{1}";
    static constexpr const char* _idle01 = "idle_01";
    static constexpr const char* _talk = "talk";

    static float HostParkedY() { return -(RealSize().y + 8); }
    Routine COpening();
    Routine CEndLighting();

    TrackEntry _track;
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_01_SurgeryLight
