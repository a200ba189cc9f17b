#pragma once

#include "Scripts/15_Cold/02_ColdBacteria/ColdBacteriaSpawner.h"
#include "Scripts/15_Cold/ColdMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_02_ColdBacteria {

// The throat, seen close: the patient opens wide, the germs jump out, and the child taps them until the gauge is full.
class ColdBacteriaActivity : public ActivityBase {
public:
    static void Describe(Fields<ColdBacteriaActivity>& fields);
    void OnCreate() override;
    void Dress() override;
    void OnFirstFrame() override { StartRoutine(COpening()); }

    // A tap on the uvula.
    void BounceUvula();
    void EndCold() { StartRoutine(CEndCold()); }
    Routine CEndCold();

    Asset<Atlas> cureAtlas;
    Ref<GameObject> zoomObject;
    Ref<SkeletonAnimation> coldAnimalSkelAnim;
    // The labrador's first, then the one for any other dog.
    std::vector<Asset<RigData>> animalSkelDataAssets;
    Ref<GameObject> mouthBundle;
    Ref<SkeletonAnimation> uvulaSkelAnim;
    Ref<ColdBacteriaSpawner> bacterialSpawner;

    static constexpr float kOpenMouth = 0.7f, kClosingMouth = 0.5f;

private:
    static constexpr auto _down = "down", _idle01 = "idle_01", _idle02 = "idle_02", _laugh = "laugh", _up = "up";

    Routine COpening();

    Ref<SpriteRenderer> _back;
    TrackEntry _track;
    bool _dressed = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_02_ColdBacteria
