/*
 * Declares the scene that joins the entrance, the buttons and the touch blocker to the patient
 * board, which reaches back through the scene's instance to lift the blocker.
 */
#pragma once

#include "Module/StickerBook/Scripts/StickerDataManager.h"
#include "Scripts/Common/SingletonMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {

using Brelo::Module::StickerBook::StickerDataManager;
// Only declared here, because IconController.h includes this header and the two can't include each
// other.
class IconController;

// The waiting room with the board of patients, from which every treatment starts and to which it returns.
class ContentsSelectScene : public SingletonMasterScene<ContentsSelectScene> {
public:
    static void Describe(Fields<ContentsSelectScene>& fields);
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { StartRoutine(CEnter()); }
    void OnUpdate() override;

    void OnPressHome();
    void OnPressReward();
    void SetTouchBlock(bool block) { blockTouch->SetActive(block); }

    // Both may be null, unlike the required references below.
    Ref<CustomUIButton> homeButton, rewardButton;
    Ref<GameObject> sceneAll;
    Ref<SkeletonAnimation> onAnim;
    Ref<IconController> iconController;
    Ref<GameObject> blockTouch;
    Ref<StickerDataManager> stickerDataManager;
    Prefab touchParticlePref;

private:
    Routine CEnter();

    // Set only when the opening animation plays; a return to the room leaves it untouched.
    TrackEntry _track;
};

}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
