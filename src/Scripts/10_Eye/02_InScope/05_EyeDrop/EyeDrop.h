#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_05_EyeDrop {

// The eye dropper. Brought to the eye it docks and gives the first drop; four taps give the rest, and each clears a
// fifth of the film.
class EyeDrop : public GrabObjectBase {
public:
    static void Describe(Fields<EyeDrop>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;

    void InitEyeDrop();
    void Drop(UserInput& input);

    Ref<SkeletonAnimation> eyeDropSkelAnim;
    Ref<Renderer> eyeDropMr;
    Ref<GameObject> dropArea;
    Ref<SkeletonAnimation> eyeSkelAnim;
    std::string dirtyEyeSlotName = "eye_dirty";
    Ref<GameObject> targetPoint;
    int dropCount = 0;
    TrackEntry track;
    std::string drop = "drop";

    static constexpr int kDrops = 5;

private:
    Routine CDrop();
    bool _docked = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_05_EyeDrop
