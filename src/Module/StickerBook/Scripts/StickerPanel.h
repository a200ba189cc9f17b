#pragma once

#include "Engine/Tween/Tween.h"
#include "Module/StickerBook/Scripts/StickerContents.h"

namespace Brelo::Module::StickerBook {

// The strip along the bottom of the screen. A drag scrolls it and a short hold peels a sticker off. It also decides
// what becomes of every sticker that is let go.
class StickerPanel : public Component {
public:
    static constexpr float STICKER_SLOT_TOUCH_DURATION = 0.1f;
    // A strip that moves further during the hold is being scrolled.
    static constexpr float DRAG_DISTANCE_LIMIT = 0.1f;
    // A fling's deceleration, and its speed for each unit moved in its last frame.
    static constexpr float dragScale = 100;
    static constexpr float slideVelScale = 100;
    // A carried sticker turns when it moves further in one frame.
    static constexpr float STICKER_DISTANCE_LIMIT = 0.05f;
    static constexpr float TWEEN_STICKER_ATTACH_SCALE_VALUE = 1.2f;
    static constexpr float TWEEN_STICKER_ATTACH_DURATION = 0.1f;
    static constexpr float TWEEN_STICKER_REWIND_SCALE_VALUE = 1.1f;
    static constexpr float TWEEN_STICKER_REWIND_DURATION = 0.1f;

    static void Describe(Fields<StickerPanel>& fields);

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // Shows that the strip slides.
    void AutoSliding();
    bool TakesTouches() const { return interactable && !_playedSlideTween; }

    Ref<StickerBoard> board;
    Ref<StickerContents> contents;
    Prefab stickerPrf;
    Ref<BoxCollider> stickerMovableArea;
    Ref<BoxCollider> stickerRewindCheckCollider;
    std::vector<Ref<BoxCollider>> blockAreas;
    int mapId = 0;
    std::string sceneType;
    bool interactable = true;

private:
    void OnPress();
    void OnDrag();
    void OnRelease();
    void OnScrollRelease();
    Routine CCheckTouchDuration();
    // A slot there that can give its sticker now.
    Ref<StickerSlot> FreeSlotAt(Vec2 point) const;
    void Scroll();
    void Slide();
    void MoveContents(float x);
    void StopSliding();

    void OnPressSlot(StickerSlot& slot);
    void OnReleaseSlot(StickerSlot& slot);
    Ref<Sticker> GenerateSticker(const StickerResourceData::Info& info, Vec2 position);
    void Carry();

    void OnPressSticker(Sticker& sticker);
    void OnReleaseSticker(Sticker& sticker);
    void AttachSticker(Sticker& sticker);
    Routine RewindSticker(Ref<Sticker> sticker, Sticker::Listener endCallback);
    Routine MoveToSatetyArea(Ref<Sticker> sticker, Sticker::Listener callback);
    bool CoversAControl(const Sticker& sticker) const;
    void BringIntoReach(Sticker& sticker);

    Ref<Input::UserInput> _userInput;
    RoutineHandle _cCheckTouchDuration;
    Vec2 _offset{};
    Vec2 _scrollPosOnPress{};
    float _scrollPrevPosX = 0, _scrollNowPosX = 0, _scrollLastVel = 0;
    bool _isPressScroll = false;
    bool _canScroll = false;
    bool _canSlide = false;
    bool _sliderDirRight = false;
    bool _playedSlideTween = false;
    Tween _slideTween;

    Ref<StickerSlot> _selectedStickerSlot;
    Ref<Sticker> _sticker;
    Vec2 _stickerOffset{};
    Vec2 _prvStickerPos{};
    float _paddingLeft = 0, _paddingRight = 0, _paddingTop = 0, _paddingBottom = 0;
    bool _stickerCanFollowCursor = false;
    bool _isRewind = false;

    // The movable area for which the stuck stickers were last laid out.
    Rect _laidOutFor{};
};

}  // namespace Brelo::Module::StickerBook
