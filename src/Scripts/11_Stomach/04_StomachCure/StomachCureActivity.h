#pragma once

#include "Scripts/11_Stomach/04_StomachCure/StomachSuctionHose.h"
#include "Scripts/11_Stomach/04_StomachCure/StomachWaterHose.h"
#include "Scripts/11_Stomach/StomachMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure {

// Places in the cleaning's particle list: 0 to 3 are the splashes by colour.
enum StomachCureParticle {
    kClean = 5,
};

// Inside the stomach: the child sucks seven swallowed things up with the suction hose, then washes the stains away
// with the water hose; then the pill comes, and leads on to the intestine.
class StomachCureActivity : public ActivityBase {
public:
    using EParticleColor = _04_StomachCure::EParticleColor;

    static void Describe(Fields<StomachCureActivity>& fields);
    void OnFirstFrame() override { StartRoutine(COpening()); }
    // The belly round the window takes the patient's coat.
    void Dress() override;

    void ShakeBack();
    void EndSuction();
    void EndStomach() { StartRoutine(CEndStomach()); }
    Routine CEndStomach();

    Ref<GameObject> backGround;
    Ref<StomachSuctionHose> suctionHose;
    Ref<StomachWaterHose> waterHose;
    std::vector<Ref<Scratch>> stains;
    Ref<SkeletonAnimation> pillSkelAnim;
    // The belly round the window, each piece named for its sprite ("top", "corner" or "side") and its quarter.
    std::vector<Ref<SpriteRenderer>> bellyPieces;

private:
    Routine COpening();

    bool _bCameraCue = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure
