#pragma once

#include "Scripts/14_Ear/02_EarBacteria/EarBacteriaFinder.h"
#include "Scripts/14_Ear/02_EarBacteria/EarBacteriaSpawner.h"
#include "Scripts/14_Ear/EarMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria {

// Inside the ear: the child steers the lens through the dark and taps the germs it finds. The very first time, the
// lens glides by itself to one germ to show how.
class EarBacteriaActivity : public ActivityBase {
public:
    static constexpr float kTutorialSeconds = 3;

    static void Describe(Fields<EarBacteriaActivity>& fields);
    void Dress() override;
    void OnFirstFrame() override { StartRoutine(COpening()); }
    void OnEnable() override { SetRoomShown(false); }
    void OnDisable() override { SetRoomShown(true); }

    void EndTutorial();
    void EndBacteria();

    Ref<EarBacteriaSpawner> _spawner;
    Ref<EarBacteriaFinder> bacteriaFinder;
    std::vector<Ref<GameObject>> tutorialPathTransforms;
    Ref<GameObject> tutorialHand;
    // The room that the inside of the ear covers whole: it is put away while the hunt goes on, and costs nothing to
    // draw.
    Ref<GameObject> coveredRoom;
    // The patient's coat round the edges of the view.
    Ref<SkeletonAnimation> coatRim;

private:
    Routine COpening();
    void SetRoomShown(bool shown) {
        if (coveredRoom) coveredRoom->SetActive(shown);
    }

    std::vector<Vec2> _tutorialPath;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria
