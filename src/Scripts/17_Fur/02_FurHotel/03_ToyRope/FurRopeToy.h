#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_03_ToyRope {

class FurToyRopeController;

// A toy hanging on its rope. Tapped, it calls the rabbit to jump up and bite it.
class FurRopeToy : public Component {
public:
    void OnCreate() override;
    void OnLateUpdate() override;

    void InitToy(Ref<FurToyRopeController> controller, const Asset<RigData>& asset, Ref<GameObject> hangingPoint,
                 bool isFlip);
    void PlayTouchGuide();
    void StopTouchGuide();
    void SetActiveTouch(bool active) { _toyInput->SetEnabled(active); }
    bool IsTouchable() const { return _toyInput->IsEnabled(); }
    Vec2 BitePosition() const;

private:
    static constexpr auto _jump = "jump";

    void OnPress();

    Ref<SkeletonAnimation> _toySkelAnim;
    Ref<UserInput> _toyInput;
    Ref<FurToyRopeController> _toyRopeController;
    Ref<LineRenderer> _lineRr;
    Ref<GameObject> _hangingPoint;
    Tween _oncePlayGuide;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_03_ToyRope
