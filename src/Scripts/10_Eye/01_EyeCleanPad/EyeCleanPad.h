#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_01_EyeCleanPad {

class EyeCleanPadActivity;

// The cotton pad that wipes the crusts off the lids, and gets the more soiled the longer it rubs.
class EyeCleanPad : public GrabObjectBase {
public:
    static void Describe(Fields<EyeCleanPad>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    // A crust is gone: its slot's name and its rub target.
    void SetAnimalPadCleanAnim(const std::string& slotName, GameObject& crust);
    void PadThrowEnd();

    Ref<TrashBox> trashBox;
    Ref<SkeletonAnimation> padSkelAnim;
    Ref<Renderer> padMr;
    int clearCount = 0;
    std::string cleanPadSlot = "cotton_clean";
    Ref<EyeCleanPadActivity> padActivity;

private:
    void Soil(float rubbedSeconds);
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_01_EyeCleanPad
