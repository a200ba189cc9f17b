#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare {

// The claw clipper. Each claw that its blades touch while it is held is clipped; after the last it flies away.
class FootClipper : public GrabObjectBase {
public:
    static void Describe(Fields<FootClipper>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    int RemainCutCount() const { return _remainCutCount; }

    // Raised after the last cut.
    Event<> endClipper;
    Ref<GameObject> footCare;

private:
    static constexpr auto _on = "on";

    Ref<SkeletonAnimation> _clipperSkelAnim;
    Ref<Renderer> _clipperMr;
    int _remainCutCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare
