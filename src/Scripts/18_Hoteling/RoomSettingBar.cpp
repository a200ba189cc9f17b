/*
 * Builds the furniture stickers, slides them in and out, and keeps the list of those not yet
 * placed. SetStickerBar fills the list, and BarIn makes the stickers touchable and starts the
 * hints. A pressed sticker has the bar lock the others, a missed drop unlocks them, and a placed
 * one is struck off by AttachObject. When the list is empty the end callback runs.
 */
#include "Scripts/18_Hoteling/RoomSettingBar.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling {

REGISTER_COMPONENT(RoomSettingBar);

void RoomSettingBar::Describe(Fields<RoomSettingBar>& fields) {
    REQUIRED_FIELDS(stickerPref, guideLineSrs);
    OPTIONAL_FIELDS(topLocalPosY, stickerYSize, yInterval, roomObjOrder, appearSoundKey, disappearSoundKey,
                    selectSoundKey, guideSoundKey, returnSoundKey);
}

void RoomSettingBar::OnCreate() {
    constexpr float kBeyondEdge = 3;
    // Parks the bar out at the right; BarOut later slides it back to this same x.
    _initPos = Vec2(RealSize().x + kBeyondEdge, Position().y);
    SetPosition(_initPos);
}

void RoomSettingBar::SetStickerBar(const Asset<Atlas>& atlas, Action endStickerBarCallback, bool isFurHotel) {
    _endCallBack = std::move(endStickerBarCallback);
    _atlas = atlas;
    for (size_t i = 0; i < roomObjOrder.size(); ++i) {
        const Ref<RoomSticker> sticker = stickerPref.Instantiate(this).GetComponent<RoomSticker>();
        const RoomSticker::SRoomObj data = SetHotelStickerData(roomObjOrder[i], isFurHotel);
        // Guide lines are matched to roomObjOrder by position, so there must be at least as many;
        // at() throws otherwise.
        sticker->InitSticker(_atlas, data, guideLineSrs.at(i), this, isFurHotel);
        // With the default sizes and the hotel scale of 0.5, the step is 0.5 * 2.39 + 0.46 =
        // 1.655, which puts three stickers at 1.58, -0.075 and -1.73.
        const float y = topLocalPosY - (data.initScaleSize * stickerYSize + yInterval) * static_cast<float>(i);
        sticker->SetLocalPosition({0, y});
        _stickerList.push_back(sticker);
    }
}

RoomSticker::SRoomObj RoomSettingBar::SetHotelStickerData(ERoomObjType objType, bool isFurHotel) const {
    constexpr float kFurScale = 0.6f, kHotelScale = 0.5f;
    static constexpr std::array kGroupNames{"bird", "dog", "dog", "cat", "cat", "rabbit", "lizard"};
    const auto kind = static_cast<size_t>(PatientKind());
    return {
        .roomType = objType,
        .animalName = kGroupNames.at(kind),
        .initScaleSize = isFurHotel ? kFurScale : kHotelScale,
        .selectSoundKey = selectSoundKey,
        .guideSoundKey = guideSoundKey,
        .returnSoundKey = returnSoundKey,
    };
}

Tween RoomSettingBar::BarIn() {
    PlaySound(appearSoundKey);
    return Tweens::MoveX(this, kInX, kSlideSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
        // InitSticker left touch off, so nothing can be grabbed while the bar is still sliding.
        for (const Ref<RoomSticker>& sticker : _stickerList) sticker->SetActiveTouch(true);
        ActiveStickersGuide(true);
    });
}

Tween RoomSettingBar::BarOut() {
    PlaySound(disappearSoundKey);
    return Tweens::MoveX(this, _initPos.x, kSlideSeconds).SetEase(Ease::InBack);
}

// When switching off, the given sticker is the one in hand and stays touchable; with the empty
// default all are locked.
void RoomSettingBar::ActiveStickersGuide(bool active, Ref<RoomSticker> sticker) {
    if (active) {
        for (const Ref<RoomSticker>& one : _stickerList) one->SetActiveTouch(true);
        // Stops the running loop first, so hints never come from two loops at once and the pause
        // starts afresh.
        _touchGuideCor.Stop();
        _touchGuideCor = StartRoutine(CActiveStickersGuide());
        return;
    }
    _touchGuideCor.Stop();
    for (const Ref<RoomSticker>& one : _stickerList) {
        one->PauseGuide();
        if (one != sticker) one->SetActiveTouch(false);
    }
}

Routine RoomSettingBar::CActiveStickersGuide() {
    while (!_stickerList.empty()) {
        co_await Seconds(kHintPause);
        // A press stops this routine before its release can shrink the list, so there is still a
        // sticker to pick after the wait.
        Random::Pick(_stickerList)->PlayTouchGuideOnce();
    }
}

void RoomSettingBar::AttachObject(Ref<RoomSticker> sticker) {
    // Struck off first, so that ActiveStickersGuide does not make the placed sticker touchable
    // again.
    std::erase(_stickerList, sticker);
    if (!_stickerList.empty()) return ActiveStickersGuide(true);
    _endCallBack();
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling
