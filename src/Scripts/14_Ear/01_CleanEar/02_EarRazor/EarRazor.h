#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_02_EarRazor {

// Shaves the seven matted patches off the ear, each in six passes, and buzzes while it is held.
class EarRazor : public GrabObjectBase {
public:
    static constexpr int kPatches = 7;

    static void Describe(Fields<EarRazor>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    // The cut fur takes the patient's coat.
    void SetFurParticleIndex();
    int FurParticleIndex() const { return _furParticleIndex; }
    int RemoveCount() const { return _removeCount; }

    Ref<SkeletonAnimation> razorSkelAnim;

private:
    static constexpr auto _idle = "idle", _on = "on";

    void CountPatch();

    int _removeCount = 0;
    int _furParticleIndex = -1;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_02_EarRazor
