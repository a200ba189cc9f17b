#pragma once

#include "Scripts/10_Eye/01_EyeCleanPad/MicroScope.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_01_EyeCleanPad {

// The sad patient with crusted eyes: the pad wipes both crusts off, the bin takes the pad, and the microscope is pushed
// up to the eye.
class EyeCleanPadActivity : public ActivityBase {
public:
    static void Describe(Fields<EyeCleanPadActivity>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(COpening()); }

    // Opens the eye that was wiped, or both once both are clean.
    void SetPadAnimalSkelAnim(bool isLeft, bool cleanEnd);
    void ReadyToMicroScope();
    void EndEyeCleanPadActivity() { StartRoutine(CEndEyeCleanPadActivity()); }
    Routine CEndEyeCleanPadActivity();

    Ref<GameObject> zoomObject;
    Ref<SkeletonAnimation> eyeAnimalSkelAnim;
    Ref<SupportHand> supportHand;
    Ref<MicroScope> microScope;
    // A crust's rub target, laid on the bone of its slot.
    Prefab crustColliderPref;
    Ref<GrabObjectBase> cleanPad;

    static constexpr std::string_view kPoseFormat = "game03_eye/{0}";
    static constexpr float kZoomScale = 1.4f;
    static constexpr Vec2 kZoomPosition{2.43f, 0};

private:
    Routine COpening();
    void LayCrust(const std::string& slot);

    BoneFollowers _cureAnimalSkelUtil;
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_01_EyeCleanPad
