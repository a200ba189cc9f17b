/*
 * Runs a sticker book scene: it starts the sounds and the greeting, opens the popups for changing
 * or clearing the map, and leads back to the content selection. Each map is a scene of its own, so
 * changing maps loads another scene and the start runs again. While a popup is open the strip and
 * the board are switched off, and each way out that stays in the scene has to switch them on
 * again. The remaining methods serve a test panel that is shown only in debug builds.
 */
#include "Module/StickerBook/Scripts/StickerBookManager.h"

#include <sstream>

#include "Engine/Content/Fields.h"
#include "Engine/Host/Version.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/Preferences.h"
#include "Module/CommonScene/Scripts/Home/LoadBundleEditorOnly.h"
#include "Module/Firebase/FirebaseManager.h"
#include "Module/Input/Scripts/InputManager.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"
#include "Module/Popup/Scripts/PopupManager.h"
#include "Module/Popup/Scripts/Types/Image4Button.h"
#include "Module/ScreenEffect/Scripts/ScreenEffectManager.h"
#include "Module/Sound/Scripts/SoundManager.h"
#include "Module/StickerBook/Scripts/StickerMaps.h"
#include "Scripts/Common/CommonUtil.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/UISetter.h"

namespace Brelo::Module::StickerBook {

using namespace ::Scripts::Common;
using Popup::PopupManager;

REGISTER_COMPONENT(StickerBookManager);

void StickerBookManager::Describe(Fields<StickerBookManager>& fields) {
    using Book = StickerBookManager;
    fields.Required("stickerResourceData", &Book::stickerResourceData)
        .Required("stickerDataManager", &Book::stickerDataManager)
        .Required("contents", &Book::contents)
        .Required("panel", &Book::panel)
        .Required("board", &Book::board)
        .Required("sceneType", &Book::sceneType)
        .Required("sourceData", &Book::sourceData)
        .Required("completeParticle", &Book::completeParticle)
        .Required("testPanel", &Book::testPanel)
        .Required("stickerIdInput", &Book::stickerIdInput)
        .Method("ShowMapSelectPopup", &Book::ShowMapSelectPopup)
        .Method("OnClickRefresh", &Book::OnClickRefresh)
        .Method("OnClickBackButton", &Book::OnClickBackButton)
        .Method("AcqurieStickerById", &Book::AcqurieStickerById)
        .Method("AcquireAllSticker", &Book::AcquireAllSticker)
        .Method("DeleteOwnItemById", &Book::DeleteOwnItemById)
        .Method("ClearPreferences", &Book::ClearPreferences)
        .Method("ShowOwnStickerList", &Book::ShowOwnStickerList);
}

void StickerBookManager::OnCreate() {
    Object().AddComponent<CommonScene::LoadBundleEditorOnly>();
    testPanel->SetActive(Version::IsDebugBuild());
}

void StickerBookManager::OnFirstFrame() {
    // The scene type is set once here and handed on, so that the strip and the board agree with
    // this object on the map.
    panel->sceneType = board->sceneType = sceneType;
    SoundManager::Instance().StopAll();
    // The table has to be in place before the first PlaySound below.
    SoundManager::Instance().InitSoundSourceData(sourceData);
    SaveCurSceneData();

    GameData& game = GameData::Instance();
    // Compares only the counts, so it relies on the owned list holding no id twice.
    const bool ownsAll = stickerDataManager->GetOwnStickerIdList().size() == stickerResourceData->datas.size();
    if (ownsAll && !game.IsShownAllStickerEffect()) {
        Celebrate();
    } else if (std::exchange(game.isHomeToStickerBook, false)) {
        PlaySound("narr_pomu_sticker");
        panel->AutoSliding();
    }
    // Map ids start at 0 and the music at 01, so map 0 plays bgm_sticker_01.
    if (const int mapId = MapIdOf(sceneType); mapId != kNoMap) PlaySound(fmt::format("bgm_sticker_{:02}", mapId + 1));
    ScreenEffectManager::Instance().Extension->FadeOutWithWhite();
}

void StickerBookManager::Celebrate() {
    // Saved before the show starts, so leaving early does not bring it back on the next visit.
    GameData::Instance().SaveIsShownAllStickerEffect();
    PlaySound("eff_sticker_particle");
    PlaySound("narr_pomu_collect");
    completeParticle->SetActive(true);
    // Ending the loop lets the particles already in the air run out, where hiding the object would
    // cut them off.
    CommonUtil::DelayCallback(5, this,
                              [this] { completeParticle->GetComponentInChildren<ParticleSystem>()->loop = false; });
}

void StickerBookManager::SaveCurSceneData() { GameData::Instance().lastEnterStickerBook = sceneType; }

void StickerBookManager::SetUsable(bool usable) {
    panel->interactable = usable;
    board->SetTouchable(usable);
}

// False means that a popup is already open, and the caller must not create a second one. After
// true, input stays off until SetUsable(true) or a change of scene.
bool StickerBookManager::MakeWayForPopup() {
    if (PopupManager::Instance().ActiveCount() > 0) return false;
    // A sticker in another hand is put down first; its release would go unheard afterwards.
    InputManager::Instance().InputRelease();
    SetUsable(false);
    return true;
}

void StickerBookManager::ShowMapSelectPopup() {
    if (!MakeWayForPopup()) return;
    const auto chooser =
        PopupManager::Instance().CreatePopup(Popup::EType::Image4Button)->GetComponent<Popup::Image4Button>();
    chooser->Check(MapIdOf(sceneType));
    chooser->onClickButton.Add(this, &StickerBookManager::LoadMap);
    chooser->SetExitButton({this, [this] { SetUsable(true); }});
}

void StickerBookManager::LoadMap(int mapId) {
    const std::string scene = MapSceneName(mapId);
    // Choosing the map that is already open starts neither a fade nor a load.
    if (scene == sceneType) return;
    // Runs as the callback of the fade, after this method has returned, so it holds its own copy
    // of the scene name. The popup goes and the scene changes behind the white screen.
    const auto turnThePage = [scene] {
        PopupManager::Instance().DestroyPopup();
        Scenes::Load(scene);
    };
    ScreenEffectManager::Instance().Extension->FadeInWithWhite({this, turnThePage});
}

void StickerBookManager::OnClickRefresh() {
    if (!MakeWayForPopup()) return;
    const auto& texts = Localize::LocalizeResourceManager::Instance();
    const auto question = PopupManager::Instance().Extension().CreateHomeOrNull(
        texts.GetStringByKey("sticker_reset"), "", texts.GetStringByKey("confirm"), {this, [this] { ResetMap(); }});
    question->SetExitButton({this, [this] { SetUsable(true); }});
}

void StickerBookManager::ResetMap() {
    PlaySound("eff_sticker_reset");
    // The board gives up its stickers before the strip is refreshed, so that the strip shows the
    // state after the reset.
    board->ResetSticker();
    contents->RefreshSticker();
    SetUsable(true);
    PopupManager::Instance().DestroyPopup();
}

void StickerBookManager::OnClickBackButton() {
    // The flag is never cleared, so a second tap while the scene is changing neither reports the
    // playtime again nor starts another move.
    if (std::exchange(_isMoveToLobby, true)) return;
    Firebase::FirebaseManager::Instance().ContentsPlaytime();
    UISetter::OnMoveToScene(GameData::ContentsSelect);
}

std::optional<int> StickerBookManager::TypedId() const {
    std::istringstream typed(stickerIdInput->GetText());
    // Accepts one whole number with blanks around it: "12 " gives 12, while "12a", an empty field
    // and a number too large for an int give nothing. Whether such a sticker exists is not
    // checked.
    if (int id = 0; typed >> id && (typed >> std::ws).eof()) return id;
    Log::Warning("\"{}\" is not a sticker's number", typed.str());
    return std::nullopt;
}

void StickerBookManager::AcqurieStickerById() {
    // Text that is not a number acquires sticker 0, whereas DeleteOwnItemById then does nothing.
    stickerDataManager->Acquire(TypedId().value_or(0));
    ShowOwnStickerList();
}

void StickerBookManager::AcquireAllSticker() {
    for (const auto& info : stickerResourceData->datas) {
        stickerDataManager->Acquire(info.id);
        ShowOwnStickerList();
    }
}

void StickerBookManager::DeleteOwnItemById() {
    const std::optional<int> id = TypedId();
    if (!id) return;
    stickerDataManager->DeleteOwnItem(*id);
    ShowOwnStickerList();
}

// Removes all stored preferences, not just those of the sticker book. Values that objects already
// hold in memory are not reset here.
void StickerBookManager::ClearPreferences() {
    Preferences::DeleteAll();
    Preferences::Flush();
}

void StickerBookManager::ShowOwnStickerList() {
    std::string ids;
    for (const int id : stickerDataManager->GetOwnStickerIdList()) ids += fmt::format("{} ", id);
    Log::Debug("{}", ids);
}

}  // namespace Brelo::Module::StickerBook
