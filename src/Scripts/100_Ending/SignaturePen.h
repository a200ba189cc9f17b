/*
 * Declares a grabbable pen that waits on the right until InScene brings it, opens its painting to
 * touch while held, and leaves again with OutScene.
 */
#pragma once

#include "Scripts/Common/GrabObjectBase.h"
#include "Scripts/Common/Painting.h"

namespace Pomuru_Vetaria::Scripts::_100_Ending {

// The pen with which the child signs the chart.
class SignaturePen : public GrabObjectBase {
public:
    static void Describe(Fields<SignaturePen>& fields);
    void OnCreate() override;
    void OnUpdate() override;
    void OnPress() override;
    void OnRelease() override;

    void InScene();
    // Goes to the place OnCreate stored, so it must not run before that.
    Tween OutScene() { return Tweens::MoveX(this, _initPosX, 0.5f).SetEase(Ease::InBack); }

    Ref<Painting> signaturePainting;

private:
    float _initPosX = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_100_Ending
