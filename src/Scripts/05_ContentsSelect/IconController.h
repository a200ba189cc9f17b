#pragma once

#include "Engine/Ui/Dropdown.h"
#include "Scripts/05_ContentsSelect/Catalogue.h"
#include "Scripts/05_ContentsSelect/ContentsSelectScene.h"
#include "Scripts/05_ContentsSelect/IconRowScroller.h"
#include "Scripts/05_ContentsSelect/StickerPopup.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {

// The board: twelve patients in three columns, and the queue of the others. Slot row * 3 + column counts from the top
// left; the first and the last row are out of sight. What follows a treatment is in IconControllerReturn.cpp.
class IconController : public Component {
public:
    using SIcon = ::Scripts::Common::SIcon;

    static constexpr int kNoSticker = -1;

    static void Describe(Fields<IconController>& fields);
    void OnCreate() override;

    // Fills the board afresh, or as it was left.
    void CheckIconActing();
    void StartIconEvent() { CheckIconActing(); }

    void SpawnInitIcons();
    // These take their patients off the front of the list.
    void SpawnColumnIcon(int indexY, std::vector<SIcon>& iconDataList, bool startScaleOne);
    Ref<StageIcon> SpawnIcon(int indexX, int indexY, std::vector<SIcon>& iconDataList, bool startScaleOne);
    void SpawnUseCurrentIconDataList(int indexY, bool startScaleOne);
    // That patient joins the end of the queue, and the first in the queue enters the column.
    Ref<StageIcon> RespawnIcon(SIcon iconData, int indexX, bool isUp);
    void SaveCurrIconDatas();
    Routine PlayInitIcon();
    // Also lifts the touch blocker, whatever `active` is.
    void ActiveMonitorIcon(bool active);

    void SetIdleScrolling();
    void PlayIdleScrolling();
    void KillIdleScrolling(bool complete = false);

    void MakeTestDropDownList();
    static std::string MakeTranslateList(SIcon iconData);

    // Each call may take a sticker of the series.
    int GetRewardIndex();
    // Stores the sticker too. Null when none is left to give.
    Asset<Sprite> GetRewardSticker();
    void ClearScrolling(int index, bool iconActive);

    Prefab iconPref;
    Asset<Atlas> iconAtlas;
    Ref<StickerDataManager> stickerDataManager;
    Ref<StickerPopup> stickerPopup;
    Ref<SkeletonAnimation> heartIcon;
    Prefab heartParticlePref;
    Ref<LoopParticleOnOff> heartTailParticle;
    std::vector<Ref<IconRowScroller>> rowScrollerList;
    Ref<Dropdown> tempDropDown, tempCharDropDown;
    std::vector<SIcon> testList;
    bool selectIcon = false;

private:
    static constexpr auto _iconNameBase = "contents_b_icon_{0}_{1}_{2}";
    static constexpr float _waitAnimInterval = 0.1f;
    static constexpr int kColumnCount = 3;
    static constexpr int _rowCount = 4;
    static constexpr std::array _spawnPosX{-2.35f, 0.0f, 2.35f};
    static constexpr std::array _spawnPosY{3.4f, 1.3f, -0.8f, -2.9f};

    static bool IsVisibleSlot(int index) { return index >= kColumnCount && index < kColumnCount * (_rowCount - 1); }
    void AppendIcon(int indexX, Ref<StageIcon> icon);
    void ScrollNextColumn();
    void OnTestPatientChosen(int option);

    void BuildHeartSequence();
    void WelcomeBack();
    Routine CRewardCure(int index);
    void OpenBoard();

    Tween _idleIconSeq;
    int _rowIndex = 0;
    std::vector<SIcon> _allIconList = Catalogue();
    // Stays empty: the patients who are still to come wait in _allIconList.
    std::vector<SIcon> _remainIconList;
    // In slot order.
    std::vector<Ref<StageIcon>> _initAnimIconList;
    Tween _heartJumpSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
