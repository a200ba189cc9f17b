#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

class FurHurtPoint;

// The tube of ointment. Its nozzle dabs each sore it touches once; it stays where it is let go.
class FurOint : public GrabObjectBase {
public:
    static constexpr int kSores = 6;

    static void Describe(Fields<FurOint>& fields) { fields.Base<GrabObjectBase>(); }
    void OnCreate() override;
    void OnFirstFrame() override { RefreshGrabInput(_ointMr); }
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    int GelCount() const { return _gelCount; }

private:
    static constexpr auto _push = "push";

    Routine CDab(Ref<FurHurtPoint> sore);

    Ref<SkeletonAnimation> _ointSkelAnim;
    Ref<Renderer> _ointMr;
    int _gelCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
