#pragma once

#include "Scripts/15_Cold/01_ColdCare/02_StethoScope/StethoTouchPoint.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check {

using StethoTouchPoint = _15_Cold::_01_ColdCare::_02_StethoScope::StethoTouchPoint;

// The chest piece on the end of the tube. The child drags it to one place on the tummy after another; at each it waits
// for the place's gauge, and comes back.
class StomachStethoScopeButton : public GrabObjectBase {
public:
    static constexpr int kPoints = 3;

    static void Describe(Fields<StomachStethoScopeButton>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    // Arms it where it is now; endCallback runs after the last place.
    void InitScopeButton(Action endCallback);
    void UpdateTouchPoint();

    std::vector<Ref<GameObject>> touchPoints;

private:
    void FirstShowPoint();
    void ShowPoint();
    void Arrive();

    Ref<SpriteRenderer> _buttonSr;
    int _pointIndex = 0;
    Action _stethoEndCallback;
    bool _bWaitEvent = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check
