#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_03_EyeClean {

// The treated patient: two tear pads soak up the tear marks and go in the bin, and then the cure begins.
class EyeCleanActivity : public ActivityBase {
public:
    static void Describe(Fields<EyeCleanActivity>& fields);
    void OnCreate() override;
    void Dress() override;

    void ReadyToTearPad();
    // Both pads have soaked: the bin comes, once.
    void EndTearPad();
    // A soaked pad is in the bin.
    void CheckTrashBox();

    Ref<SupportHand> supportHand;
    Ref<SkeletonAnimation> eyeAnimalSkelAnim;
    Ref<GameObject> zoomObject;
    Ref<TrashBox> trashBox;
    Ref<GameObject> cureActionBundle;
    bool bTrashIn = false;
    int throwCount = 0;

    static constexpr int kPads = 2;

private:
    Routine CCheckTrashBox();
    void Pose(std::string_view format, std::string_view name) {
        eyeAnimalSkelAnim->Loop(fmt::format(fmt::runtime(format), name));
    }

    BoneFollowers _cureAnimalSkelUtil;
    bool _dressed = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_03_EyeClean
