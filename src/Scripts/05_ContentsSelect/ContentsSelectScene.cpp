/*
 * Runs the entrance to the patient board and the two ways out by button. On entering, touches are
 * blocked, the starter stickers are granted and the room is shown, with or without its opening
 * animation. Then control passes to the IconController, which fills the board and lifts the block
 * when it is ready for input.
 */
#include "Scripts/05_ContentsSelect/ContentsSelectScene.h"

#include "Engine/Content/Fields.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/EventSystem.h"
#include "Module/CommonScene/Scripts/Admob/AdmobController.h"
#include "Module/Firebase/FirebaseManager.h"
#include "Scripts/05_ContentsSelect/IconController.h"
#include "Scripts/Common/CommonUtil.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {

using Brelo::Module::CommonScene::AdmobController::HideBannerAds;

REGISTER_COMPONENT(ContentsSelectScene);

void ContentsSelectScene::Describe(Fields<ContentsSelectScene>& fields) {
    using Self = ContentsSelectScene;
    fields.Base<MasterScene>()
        .Optional("homeButton", &Self::homeButton)
        .Optional("rewardButton", &Self::rewardButton)
        .Required("sceneAll", &Self::sceneAll)
        .Required("onAnim", &Self::onAnim)
        .Required("iconController", &Self::iconController)
        .Required("blockTouch", &Self::blockTouch)
        .Required("stickerDataManager", &Self::stickerDataManager)
        .Required("touchParticlePref", &Self::touchParticlePref);
}

void ContentsSelectScene::OnEnable() {
    MasterScene::OnEnable();
    // Either button may be absent from the scene, and OnDisable makes the same test.
    if (homeButton) homeButton->onComplete.Add(this, &ContentsSelectScene::OnPressHome);
    if (rewardButton) rewardButton->onComplete.Add(this, &ContentsSelectScene::OnPressReward);
}

void ContentsSelectScene::OnDisable() {
    MasterScene::OnDisable();
    if (homeButton) homeButton->onComplete.Remove(this);
    if (rewardButton) rewardButton->onComplete.Remove(this);
}

// Runs once, from the first frame. The block set at the start is not lifted here but by the
// board's ActiveMonitorIcon.
Routine ContentsSelectScene::CEnter() {
    SetTouchBlock(true);
    GameData::Instance().LetGoOfPatientPictures();
    // The starters come with the first visit; later ones leave them be (the store warns of a sticker granted twice).
    for (int id = 0; id < Brelo::Module::StickerBook::StickerResourceData::kStarterCount; ++id) {
        if (!stickerDataManager->IsOwn(id)) stickerDataManager->Acquire(id);
    }
    HideBannerAds();
    GameData::Instance().AutoChangeChar();
    PlaySound("bgm_contents");

    // A return from another scene shows the room at full size at once. Otherwise it waits a
    // second, grows for half a second and plays the opening to its end.
    if (GameData::Instance().CheckReturnToContentsSelect()) {
        sceneAll->SetLocalScale(1);
    } else {
        co_await Seconds(1);
        co_await Tweens::Scale(sceneAll, 1, 0.5f).SetEase(Ease::Linear);
        PlaySound("narr_vet_05");
        PlaySound("contents_display_on");
        _track = onAnim->Play("on");
        co_await _track;
    }
    onAnim->SetActive(false);
    // Comes last, so that the icons appear only when the room has its full size and the opening is
    // over.
    iconController->CheckIconActing();
}

void ContentsSelectScene::OnUpdate() {
    const std::vector<Touch>& pointers = Engine::Input::Pointers();
    // The empty test must stay first, because the others read the first pointer. Only the frame in
    // which that pointer goes down makes a particle, so holding or dragging adds no more.
    if (pointers.empty() || pointers[0].phase != TouchPhase::Began || EventSystem::IsOverUi(pointers[0].position))
        return;
    touchParticlePref.Instantiate(CommonUtil::GetInputWorldPosition());
}

void ContentsSelectScene::OnPressHome() {
    GameData::Instance().SetCurrentMapKind(EMapKind::Home);
    UISetter::OnMoveToScene(GameData::Home);
    HideBannerAds();
}

void ContentsSelectScene::OnPressReward() {
    GameData& game = GameData::Instance();
    game.isHomeToStickerBook = true;
    game.SetCurrentMapKind(EMapKind::Reward);
    // Restoring a board empties the saved list, so the slots must be written again before leaving.
    // With an empty list the next visit would open a fresh board.
    iconController->SaveCurrIconDatas();
    Brelo::Module::Firebase::FirebaseManager::Instance().ContentsClick("Sticker");
    UISetter::OnMoveToScene(game.lastEnterStickerBook);
}

}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
