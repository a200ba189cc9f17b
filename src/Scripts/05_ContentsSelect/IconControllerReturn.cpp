// How the board sees the last patient off, and rewards a cure.
#include "Engine/Storage/Preferences.h"
#include "Scripts/05_ContentsSelect/IconController.h"
#include "Scripts/Common/GameData.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {

namespace {

struct SpeciesReward {
    EColor firstColor;
    int first, other;
};

// In the order of EAnimalKind.
constexpr std::array<SpeciesReward, 7> kSpeciesRewards{{
    {EColor::Blue, 7, 14},
    {EColor::Yellow, 2, 9},
    {EColor::Grey, 3, 10},
    {EColor::White, 4, 11},
    {EColor::Yellow, 5, 12},
    {EColor::Grey, 6, 13},
    {EColor::Yellow, 8, 15},
}};
// The series gives it too, so a child who cures parrots sees it twice.
constexpr int kParrotExtra = 37;

}  // namespace

void IconController::BuildHeartSequence() {
    heartIcon->SetLocalScale(0);
    _heartJumpSeq = Sequence(this).Pause();
    _heartJumpSeq.AppendCallback(this, [this] {
        heartIcon->SetActive(true);
        heartTailParticle->On();
    });
    _heartJumpSeq.Append(Tweens::Scale(heartIcon, 1, 0.5f).SetEase(Ease::Linear));
    _heartJumpSeq.Join(Tweens::Jump(heartIcon, {}, 2, 0.5f).SetEase(Ease::Linear));
    _heartJumpSeq.AppendCallback(this, [this] {
        heartIcon->Loop("shake");
        heartTailParticle->Off();
    });
    _heartJumpSeq.AppendInterval(2).Append(Tweens::Scale(heartIcon, 0, 0.1f).SetEase(Ease::Linear));
    _heartJumpSeq.OnComplete(this, [this] {
        heartParticlePref.Instantiate(Vec2());
        heartIcon->Object().Destroy();
    });
}

void IconController::WelcomeBack() {
    GameData& game = GameData::Instance();
    const std::vector<SIcon>& saved = game.currentIconDataList;
    const auto place = std::ranges::find(saved, game.currIconData);
    const int index = place == saved.end() ? -1 : static_cast<int>(place - saved.begin());
    for (int row = 0; row < _rowCount; ++row) SpawnUseCurrentIconDataList(row, true);

    if (std::exchange(game.isClear, false) && index >= 0) {
        StartRoutine(CRewardCure(index));
    } else if (IsVisibleSlot(index)) {
        After(1, [this, index] { ClearScrolling(index, true); });
    } else {
        OpenBoard();
    }
}

Routine IconController::CRewardCure(int index) {
    const Ref<StageIcon> icon = _initAnimIconList.at(index);
    ContentsSelectScene::instance->SetTouchBlock(true);
    heartIcon->SetPosition(icon->Position());
    const Asset<Sprite> sticker = GetRewardSticker();
    if (!sticker && !IsVisibleSlot(index)) {
        OpenBoard();
        co_return;
    }

    const Action dimRoom = sticker ? Action(stickerPopup, &StickerPopup::OnDarkBackGround) : Action();
    co_await icon->ClearIconAnim(dimRoom);
    ClearScrolling(index, !sticker);
    if (!sticker) co_return;
    // In a hidden row it stays in its column, and may be scrolled into view.
    if (!IsVisibleSlot(index)) icon->SetLocalScale(1);

    PlaySound("contents_get_heart");
    co_await _heartJumpSeq.Play();
    PlaySound("contents_get_sticker");
    stickerPopup->StickerPopupEvent(sticker, {this, &IconController::OpenBoard});
}

void IconController::ClearScrolling(int index, bool iconActive) {
    if (!IsVisibleSlot(index)) return;
    IconRowScroller& column = *rowScrollerList.at(index % kColumnCount);
    const Action closed = iconActive ? Action(this, &IconController::OpenBoard) : Action();
    if (index / kColumnCount == 1) {
        column.ScrollSecondIcon(closed, iconActive);
    } else {
        column.ScrollThirdIcon(closed, iconActive);
    }
}

void IconController::OpenBoard() {
    ActiveMonitorIcon(true);
    PlayIdleScrolling();
}

int IconController::GetRewardIndex() {
    GameData& game = GameData::Instance();
    const SpeciesReward& reward = kSpeciesRewards.at(static_cast<size_t>(game.eAnimalKind));
    const int own = game.eColor == reward.firstColor ? reward.first : reward.other;
    if (!stickerDataManager->IsOwn(own)) return own;
    if (game.eAnimalKind == EAnimalKind::Parrot && !stickerDataManager->IsOwn(kParrotExtra)) return kParrotExtra;
    return game.GetStickerRewardIndex();
}

Asset<Sprite> IconController::GetRewardSticker() {
    // Chosen from what another copy of the game may have given out a moment ago, and owned before it can give it too.
    int id = kNoSticker;
    Preferences::Atomically([&] {
        id = GetRewardIndex();
        if (id != kNoSticker) stickerDataManager->Acquire(id);
    });
    if (id == kNoSticker) return nullptr;
    const auto& catalogue = *stickerDataManager->stickerResourceData;
    // The series is read from the preferences, which may be damaged.
    return catalogue.Contains(id) ? catalogue.datas[id].reward : nullptr;
}

}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
