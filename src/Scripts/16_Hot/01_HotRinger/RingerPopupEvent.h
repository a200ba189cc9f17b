#pragma once

#include "Scripts/16_Hot/01_HotRinger/DripPlunger.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger {

// The close-up in which the syringe draws the medicine from the drip bag. It plays when the popup opens.
class RingerPopupEvent : public DripPlunger {
public:
    RingerPopupEvent();

    static void Describe(Fields<RingerPopupEvent>& fields);
    void OnEnable() override { StartRoutine(CStartRingerEvent()); }

    Ref<GameObject> ringer, hotSyringe, medicineMask;
    Ref<SkeletonAnimation> popUpRumi;

private:
    void ShowProgress(float remainPer) override;
    void ReachPoint() override { StartRoutine(CReachPoint()); }
    Vec2 NeedlePoint() const override { return hotSyringe->Position() + Vec2(0, 1.3f); }

    Routine CStartRingerEvent();
    Routine CReachPoint();
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger
