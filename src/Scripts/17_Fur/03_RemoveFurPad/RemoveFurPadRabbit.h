/*
 * Declares the rabbit that owns the pad pieces and the pointing hand, and stands between the
 * single pads and the activity.
 */
#pragma once

#include "Scripts/17_Fur/03_RemoveFurPad/RemoveFurPad.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_03_RemoveFurPad {

// Declared only, because the activity's header includes this one.
class RemoveFurPadActivity;

// The healed rabbit with its six pads still on. A hand points at a pad that is left.
class RemoveFurPadRabbit : public Component {
public:
    // Also bounds the indices in the slot and bone names, 0 to 5.
    static constexpr int kPads = 6;

    static void Describe(Fields<RemoveFurPadRabbit>& fields);
    void OnCreate() override;

    void Init(Ref<RemoveFurPadActivity> activity);
    void SetPadToPoint();
    void OffRabbitPad(int index);
    void ActiveRemainPad();
    // With true the hand waits four seconds; with false it appears at once.
    void PlayHandGuide(bool isDelay);
    void PauseHandGuide() { touchGuideHand->SetActive(false); }
    void EndPad();
    Vec2 GetHeadBonePos();

    const std::vector<Ref<RemoveFurPad>>& Pads() const { return _removeFurPads; }

    Prefab removePadPref;
    Ref<GameObject> touchGuideHand;

private:
    static constexpr auto _idleBase = "idle_0{0}", _happy = "happy", _touch01 = "touch_01";

    Routine CHandGuide(bool isDelay);

    Ref<SkeletonAnimation> _rabbitSkelAnim;
    Ref<RemoveFurPadActivity> _removePadActivity;
    std::vector<Ref<RemoveFurPad>> _removeFurPads;
    // Kept so that a waiting hand can be cancelled.
    RoutineHandle _handGuideCor;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_03_RemoveFurPad
