#pragma once

#include "Scripts/14_Ear/EarMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_03_EarEnd {

enum EarEndParticle { kEarSparkle = 0, kJoy = 1 };

// The ear is well: it sparkles, the patient smiles, the room zooms back out, and the cure begins.
class EarEndActivity : public ActivityBase {
public:
    static void Describe(Fields<EarEndActivity>& fields);
    void OnFirstFrame() override { StartRoutine(COpening()); }
    void Dress() override;

    Ref<GameObject> zoomObject;
    Asset<Atlas> cureAtlas;
    Ref<SkeletonAnimation> earAnimalSkelAnim;
    Ref<GameObject> cureActingBundle;

private:
    static constexpr auto _cureAnimBase = "common04_cure/{0}";
    static constexpr auto _idle01 = "idle_01", _smile = "smile";

    static std::string Pose(const char* name) { return fmt::format(_cureAnimBase, name); }
    Routine COpening();

    BoneFollowers _earAnimalSkelUtil;
    bool _dressed = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_03_EarEnd
