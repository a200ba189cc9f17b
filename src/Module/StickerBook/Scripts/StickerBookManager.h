#pragma once

#include "Engine/Ui/InputField.h"
#include "Module/Sound/Scripts/SoundSourceData.h"
#include "Module/StickerBook/Scripts/StickerPanel.h"

namespace Brelo::Module::StickerBook {

// Opens one map of the sticker book, and answers its buttons.
class StickerBookManager : public Component {
public:
    static void Describe(Fields<StickerBookManager>& fields);

    void OnCreate() override;
    void OnFirstFrame() override;

    void ShowMapSelectPopup();
    void LoadMap(int mapId);
    void OnClickRefresh();
    void OnClickBackButton();
    void SaveCurSceneData();

    // The testers' panel, which only a debug build shows.
    void AcqurieStickerById();
    void AcquireAllSticker();
    void DeleteOwnItemById();
    void ClearPreferences();
    void ShowOwnStickerList();

    // For authoring: these refill the loaded catalogue from the sheets of pictures.
    void LoadAutoResourceData() { stickerResourceData->LoadSlotPictures(*LoadAsset<Atlas>("Reward/sticker")); }
    void LoadAutoResourceBigData() { stickerResourceData->LoadBigPictures(*LoadAsset<Atlas>("Reward/reward_big")); }
    void LoadAutoResourceGetData() {
        stickerResourceData->LoadRewardPictures(*LoadAsset<Atlas>("Reward/reward_popup"));
    }

    Asset<StickerResourceData> stickerResourceData;
    Ref<StickerDataManager> stickerDataManager;
    Ref<StickerContents> contents;
    Ref<StickerPanel> panel;
    Ref<StickerBoard> board;
    std::string sceneType;
    Asset<Sound::SoundSourceData> sourceData;
    Ref<GameObject> completeParticle;
    Ref<GameObject> testPanel;
    Ref<InputField> stickerIdInput;

private:
    void Celebrate();
    // False when a second finger has opened a popup already.
    bool MakeWayForPopup();
    void SetUsable(bool usable);
    void ResetMap();
    // Warns of text that is no number.
    std::optional<int> TypedId() const;

    bool _isMoveToLobby = false;
};

}  // namespace Brelo::Module::StickerBook
