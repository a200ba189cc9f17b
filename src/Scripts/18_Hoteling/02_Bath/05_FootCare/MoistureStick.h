#pragma once

#include "Scripts/Common/Kit.h"
#include "Scripts/Common/Scratch.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare {

// The lotion stick. Rubbed over the dirty back paws it leaves them clean; when both are done it flies away.
class MoistureStick : public GrabObjectBase {
public:
    static void Describe(Fields<MoistureStick>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { RefreshGrabInput(_stickSr); }
    void OnUpdate() override;
    void OnPress() override;
    void OnRelease() override;

    void CompleteMoisture();

    int CompleteCount() const { return _completeCount; }

    Ref<Scratch> leftFoot, rightFoot;
    Ref<GameObject> brushPoint;

private:
    void SetTouchReady(bool ready);

    Ref<SpriteRenderer> _stickSr;
    Ref<GameObject> _splashParticle;
    int _completeCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare
