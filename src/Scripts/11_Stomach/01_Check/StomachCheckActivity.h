#pragma once

#include "Scripts/11_Stomach/StomachMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check {

// Places in the check's particle list.
enum StomachCheckParticle {
    kHeardParticle = 0,  // At the chest piece, each time a place has been heard.
};

// The check in the examination room: the child listens to the tummy at three places, and the trouble is heard.
class StomachCheckActivity : public ActivityBase {
public:
    static void Describe(Fields<StomachCheckActivity>& fields);
    void OnFirstFrame() override { StartRoutine(COpening()); }

    // The check's closing: started by the stethoscope after its last place.
    void EndStethoCheck() { StartRoutine(CEndStethoCheck()); }
    Routine CEndStethoCheck();

    Ref<SkeletonAnimation> stomachAnimalSkelAnim;
    Ref<SpriteRenderer> cureBack;
    Ref<SkeletonAnimation> stethoPopUpAnimal;
    // The labrador's first, then the one for any other dog.
    std::vector<Asset<RigData>> stethoPopUpAnimalAssets;
    Ref<SupportHand> supportHand;
    Ref<IngamePopUp> stethoPopup;
    Ref<SkeletonAnimation> pomuTalkBalloon;

private:
    static constexpr auto _stoamchAnimBase = "game07_stomach/{0}";
    static constexpr auto _idle01 = "idle_01", _idle02 = "idle_02";

    static std::string Pose(const char* name) { return fmt::format(_stoamchAnimBase, name); }
    Routine COpening();
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check
