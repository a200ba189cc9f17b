/*
 * Turns touches on the strip into scrolling, flinging or a sticker taken from a slot, and settles
 * where a released sticker goes. A press starts a scroll and a hold timer together; moving too far
 * stops the timer, and a timer that runs out creates a sticker that follows the pointer in
 * OnUpdate. Stickers from the strip and those already on the board end in the same
 * OnReleaseSticker, which rewinds, moves or attaches them. The flags for scrolling, sliding and
 * rewinding decide what each frame may do.
 */
#include "Module/StickerBook/Scripts/StickerPanel.h"

#include "Engine/Content/Fields.h"
#include "Module/Input/Scripts/InputManager.h"
#include "Scripts/Common/Prelude.h"

namespace Brelo::Module::StickerBook {

using Input::InputManager;
using Sound::PlaySound;

REGISTER_COMPONENT(StickerPanel);

namespace {

// The origin when there is no pointer.
Vec2 Pointer() { return InputManager::Instance().GetInputWorldPosition(); }

// Towards the middle of the map and a little down, out from under a button.
Vec2 SafePlaceFrom(Vec2 position) { return position - position / 7.0f - Vec2(0, length(position) / 14); }

// Two yoyo loops go out and back, so the object ends at the scale it had at the call. A call in
// the middle of another pop would take the enlarged scale as its base.
void Pop(ObjectRef object, float factor, float seconds) {
    Tweens::Scale(object, object->LocalScale() * factor, seconds).SetLoops(2, LoopType::Yoyo);
}

}  // namespace

void StickerPanel::Describe(Fields<StickerPanel>& fields) {
    fields.Required("board", &StickerPanel::board)
        .Required("contents", &StickerPanel::contents)
        .Required("stickerPrf", &StickerPanel::stickerPrf)
        .Required("stickerMovableArea", &StickerPanel::stickerMovableArea)
        .Required("stickerRewindCheckCollider", &StickerPanel::stickerRewindCheckCollider)
        .Optional("blockAreas", &StickerPanel::blockAreas)
        .Required("mapId", &StickerPanel::mapId)
        .Optional("sceneType", &StickerPanel::sceneType);
}

void StickerPanel::OnFirstFrame() {
    _userInput = GetComponent<Input::UserInput>();
    _userInput->useClick = _userInput->useDrag = true;
    _userInput->onPress.Add(this, [this] { OnPress(); });
    _userInput->onRelease.Add(this, [this] { OnRelease(); });
    _userInput->onDrag.Add(this, [this] { OnDrag(); });
    // The board gets its map before the strip is filled, because each slot's state is looked up
    // for the board's current map.
    board->UpdateMapDataBy(mapId, {this, &StickerPanel::OnPressSticker}, {this, &StickerPanel::OnReleaseSticker});
    contents->Init({this, &StickerPanel::OnPressSlot}, {this, &StickerPanel::OnReleaseSlot});
    // The outlines of the stickers that the strip offers, which shape each as it is taken, are traced meanwhile.
    std::vector<Asset<Sprite>> offered;
    for (const Ref<StickerSlot>& slot : contents->GetSlotList()) {
        if (slot->state == StickerSlot::State::Basic)
            offered.push_back(Sticker::PictureFor(slot->ResourceInfo(), sceneType));
    }
    Sprite::TraceOutlinesSoon(offered);
}

void StickerPanel::OnUpdate() {
    Object().SetY(-::Scripts::Common::RealSize().y);
    // While the demonstration swing plays, the tween alone moves the strip, and a carried sticker
    // waits too.
    if (_playedSlideTween) return;
    if (_canScroll) {
        Scroll();
    } else if (_canSlide) {
        Slide();
    }
    if (_stickerCanFollowCursor && _sticker) Carry();
}

void StickerPanel::OnLateUpdate() {
    // Lays the stickers out again only when the movable area has changed, as with a new screen
    // shape. The remembered area starts empty, so the first real one counts as a change.
    if (std::exchange(_laidOutFor, stickerMovableArea->Bounds()) == stickerMovableArea->Bounds()) return;
    for (const Ref<Sticker>& sticker : board->Stickers()) BringIntoReach(*sticker);
}

// Its place may be from a screen of another shape, or damaged.
void StickerPanel::BringIntoReach(Sticker& sticker) {
    // An outline is not quite centred, so a sticker stuck at the very edge may jut out by this much.
    constexpr float kSlack = 0.15f;
    constexpr float kClearance = 0.01f;
    const Rect area = stickerMovableArea->Bounds();
    const Rect extent = sticker.Collider().LocalExtent();
    const Vec2 half = extent.Size() / 2.0f - kSlack;
    // Starts from the stored place, not the present one, so repeated changes of the screen do not
    // add up and a sticker returns to its place when there is room again.
    const Vec2 stored = board->CurBoardData().stickerDataDic.at(sticker.Info().id).position;

    // With an area from -5 to 5 and a sticker 2 wide, half is 1 - 0.15 = 0.85 and x is kept within
    // -4.15 and 4.15.
    sticker.SetPosition(glm::clamp(stored, area.min + half, area.max - half));
    // One that only reaches under a button may be where the child left it, and can be taken by the rest of it.
    const auto hidesItsMiddle = [&](auto& control) { return control->Bounds().Contains(sticker.Position()); };
    if (CoversAControl(sticker) && std::ranges::any_of(blockAreas, hidesItsMiddle)) {
        // A sticker at (7, 0) goes to (6, -0.5). This may bring it lower, so the strip is checked
        // afterwards.
        sticker.SetPosition(SafePlaceFrom(sticker.Position()));
    }
    // One that touched the strip would go back into it at the first tap.
    const float lowest = stickerRewindCheckCollider->Bounds().max.y - extent.min.y;
    // The extent is relative to the sticker's position: with the strip's top at -4 and a lower
    // edge at -0.6, lowest is -3.4 and the sticker is put at -3.39, just clear.
    if (sticker.Position().y <= lowest) sticker.Object().SetY(lowest + kClearance);
}

void StickerPanel::OnPress() {
    // A timer left from an earlier press must not take a sticker during this one, even if this
    // press is refused.
    _cCheckTouchDuration.Stop();
    if (!TakesTouches()) return;
    // Comes before the flags are set. It also resets the previous x, so the first scrolled frame
    // does not measure its speed from an old position.
    StopSliding();
    _isPressScroll = _canScroll = true;
    // Keeps the strip's distance from the pointer, so it does not jump to the finger.
    _offset = contents->Position() - Pointer();
    _scrollPosOnPress = contents->Position();
    _cCheckTouchDuration = StartRoutine(CCheckTouchDuration());
    // The slot held gives its sticker once the hold has lasted: the picture's outline, which shapes the sticker's
    // collider, is traced meanwhile and its page decoded, rather than all in the frame that gives it.
    if (const Ref<StickerSlot> slot = FreeSlotAt(Pointer())) {
        if (const Asset<Sprite>& picture = Sticker::PictureFor(slot->ResourceInfo(), sceneType)) {
            picture->TraceOutlineSoon();
            ExpectPageOf(*picture);
        }
    }
}

Ref<StickerSlot> StickerPanel::FreeSlotAt(Vec2 point) const {
    const auto& slots = contents->GetSlotList();
    const auto slot =
        std::ranges::find_if(slots, [&](auto& each) { return each->Collider().Bounds().Contains(point); });
    // Refuses during a rewind as well, since a hold timer that began earlier may still run out
    // then.
    if (slot == slots.end() || (*slot)->state != StickerSlot::State::Basic || _isRewind) return {};
    return *slot;
}

Routine StickerPanel::CCheckTouchDuration() {
    co_await Seconds(STICKER_SLOT_TOUCH_DURATION);
    // The slot is looked up afresh, because pointer and strip may have moved a little during the
    // hold.
    const Ref<StickerSlot> slot = FreeSlotAt(Pointer());
    if (!slot) co_return;
    _selectedStickerSlot = slot;
    OnPressSlot(*slot);
    // Ends the scroll, or the strip would follow the finger together with the sticker.
    // _isPressScroll stays set, so OnRelease still gets through to drop the sticker.
    OnScrollRelease();
}

void StickerPanel::OnDrag() {
    // Measured on the strip, not the finger: once it has moved 0.15, the press stays a scroll
    // until released.
    if (distance(contents->Position(), _scrollPosOnPress) > DRAG_DISTANCE_LIMIT) _cCheckTouchDuration.Stop();
}

void StickerPanel::OnRelease() {
    _offset = {};
    if (!interactable) return;
    _cCheckTouchDuration.Stop();
    // A release whose press was refused has nothing to finish.
    if (!std::exchange(_isPressScroll, false)) return;
    OnScrollRelease();
    if (_selectedStickerSlot) OnReleaseSlot(*_selectedStickerSlot);
}

void StickerPanel::OnScrollRelease() {
    _canScroll = false;
    _canSlide = true;
    // The direction is fixed here so that Slide can tell when braking has taken the speed past
    // zero.
    _sliderDirRight = _scrollLastVel > 0;
}

void StickerPanel::MoveContents(float x) {
    contents->Object().SetX(x);
    contents->UpdateByPos(x);
}

void StickerPanel::Scroll() {
    const Vec2 pointer = Pointer();
    // The origin means that there is no pointer. Without this the strip would leap there.
    if (pointer == Vec2()) return;
    _scrollNowPosX = pointer.x + _offset.x;
    // The speed comes from the last frame's movement alone: 0.2 units give 20, which the braking
    // of 100 uses up in about 0.2 seconds, over some 2 units.
    _scrollLastVel = (_scrollNowPosX - std::exchange(_scrollPrevPosX, _scrollNowPosX)) * slideVelScale;
    MoveContents(_scrollNowPosX);
}

void StickerPanel::Slide() {
    constexpr float kRestingSpeed = 0.1f;
    const float direction = _sliderDirRight ? 1 : -1;
    _scrollLastVel -= direction * dragScale * Time::Delta();
    MoveContents(contents->Position().x + _scrollLastVel * Time::Delta());
    // Compared along the starting direction, so a speed that has changed sign also stops the
    // strip. A release without speed ends in the first step.
    if (_scrollLastVel * direction < kRestingSpeed) StopSliding();
}

void StickerPanel::StopSliding() {
    _slideTween.Kill();
    // The swing's flag is cleared here too, or a swing cut short by a rewind could leave OnUpdate
    // blocked.
    _canSlide = _playedSlideTween = false;
    _scrollLastVel = 0;
    _scrollPrevPosX = contents->Position().x;
    // The swing moves the strip without recycling slots, so one that is cut short has to be caught
    // up with here.
    contents->UpdateByPos(_scrollPrevPosX);
}

void StickerPanel::AutoSliding() {
    constexpr float kSwing = 3;
    const float x = contents->Position().x;
    // Touches are refused while this is set. The swing ends at the x it began with, so the
    // recycled cells still fit when it completes.
    _playedSlideTween = true;
    _slideTween = Sequence(this)
                      .SetEase(Ease::Linear)
                      .Append(Tweens::MoveX(contents, x - kSwing, 0.8f))
                      .Append(Tweens::MoveX(contents, x + kSwing, 1.6f))
                      .Append(Tweens::MoveX(contents, x, 1))
                      .OnComplete(this, [this] { _playedSlideTween = false; });
}

void StickerPanel::OnPressSlot(StickerSlot& slot) {
    PlaySound("eff_sticker_select");
    slot.SetState(StickerSlot::State::Used);
    // Makes the sticker appear exactly over its slot, and Carry keeps that distance from the
    // pointer.
    _stickerOffset = slot.Position() - Pointer();
    _sticker = GenerateSticker(slot.ResourceInfo(), Pointer() + _stickerOffset);
    // Without this the first carried frame would measure its movement from the previous sticker's
    // place and might turn this one.
    _prvStickerPos = _sticker->Position();

    const Vec2 half = _sticker->Collider().LocalExtent().Size() / 2.0f;
    // The collider may be off centre, so each side has its own padding: half a width of 1 with an
    // offset of 0.2 gives 0.8 on the left and 1.2 on the right, at scale 1.
    const Vec2 below = (half - _sticker->Collider().offset) * Object().Scale();
    const Vec2 above = (half + _sticker->Collider().offset) * Object().Scale();
    _paddingLeft = below.x;
    _paddingRight = above.x;
    _paddingTop = above.y;
    _paddingBottom = below.y;
    _stickerCanFollowCursor = true;
}

Ref<Sticker> StickerPanel::GenerateSticker(const StickerResourceData::Info& info, Vec2 position) {
    const Ref<Sticker> sticker = stickerPrf.Instantiate(position).GetComponent<Sticker>();
    sticker->Init(info, sceneType, {this, &StickerPanel::OnPressSticker}, {this, &StickerPanel::OnReleaseSticker},
                  stickerMovableArea);
    sticker->Object().name = std::to_string(info.id);
    return sticker;
}

void StickerPanel::Carry() {
    const Vec2 pointer = Pointer();
    if (pointer == Vec2()) return;
    const Rect area = stickerMovableArea->Bounds();
    // The paddings shrink the area, so the whole collider stays inside it and not just the
    // sticker's centre.
    const Vec2 position = glm::clamp(pointer + _stickerOffset, area.min + Vec2(_paddingLeft, _paddingBottom),
                                     area.max - Vec2(_paddingRight, _paddingTop));
    _sticker->SetPosition(position);
    const float moved = position.x - std::exchange(_prvStickerPos, position).x;
    if (std::abs(moved) > STICKER_DISTANCE_LIMIT) _sticker->SetDir(moved > 0);
}

void StickerPanel::OnReleaseSlot(StickerSlot&) {
    _stickerCanFollowCursor = false;
    // The sticker is taken out of the field first, so a second release of the same slot drops
    // nothing.
    if (const Ref<Sticker> sticker = std::exchange(_sticker, nullptr)) OnReleaseSticker(*sticker);
    _selectedStickerSlot = nullptr;
}

void StickerPanel::OnPressSticker(Sticker& sticker) {
    Tweens::Kill(sticker);
    // A pop that is killed halfway leaves the sticker enlarged, so its resting scale is put back.
    sticker.SetLocalScale(sticker.RestingScale());
}

void StickerPanel::OnReleaseSticker(Sticker& sticker) {
    // The strip is tested first: a sticker that touches both the strip and a control goes back to
    // its slot.
    if (stickerRewindCheckCollider->Bounds().Overlaps(sticker.Collider().Bounds())) {
        StartRoutine(RewindSticker(sticker, {board.Get(), &StickerBoard::Dettach}));
    } else if (CoversAControl(sticker)) {
        StartRoutine(MoveToSatetyArea(sticker, {this, &StickerPanel::AttachSticker}));
    } else {
        AttachSticker(sticker);
    }
}

bool StickerPanel::CoversAControl(const Sticker& sticker) const {
    // Tests only the control's own position, so a sticker that overlaps just the edge of a control
    // can stay.
    return std::ranges::any_of(blockAreas, [&](auto& area) { return sticker.Collider().Contains(area->Position()); });
}

void StickerPanel::AttachSticker(Sticker& sticker) {
    PlaySound("eff_sticker_stick");
    Pop(sticker, TWEEN_STICKER_ATTACH_SCALE_VALUE, TWEEN_STICKER_ATTACH_DURATION);
    // The new layer is set before the board receives the sticker, so Attach sees it with that
    // layer.
    sticker.SetLayerOrder(board->GeneratelayerOrder());
    board->Attach(sticker);
    InputManager::Instance().SortByZOrder();
    // Runs after the sort by z, so the strip's own ordering is the last one applied.
    contents->SortingUserInput();
}

// In both jumps a reset of the map may destroy the sticker in the air.
Routine StickerPanel::RewindSticker(Ref<Sticker> sticker, Sticker::Listener endCallback) {
    board->SetTouchable(false);
    // Blocks a running hold timer, while interactable blocks new presses. Both are given back
    // after the jump, before the sticker is tested, so that the strip wakes up even if the sticker
    // is gone.
    _isRewind = true;
    interactable = false;
    PlaySound("eff_sticker_put_01");
    StopSliding();
    // Centring moves the slots, so it has to precede every use of the slot's position below.
    const Ref<StickerSlot> slot = contents->SetCenterSticker(sticker->Info().id);
    // Grows more slowly than the distance: 8 units give a height of 2, and 32 give 4.
    const float height = std::sqrt(distance(sticker->Position(), slot->Position()) / 2);
    co_await Tweens::Jump(sticker, slot->Position(), height, 0.5f);

    board->SetTouchable(true);
    _isRewind = false;
    interactable = true;
    slot->SetState(StickerSlot::State::Basic);
    Pop(slot, TWEEN_STICKER_REWIND_SCALE_VALUE, TWEEN_STICKER_REWIND_DURATION);
    if (sticker) endCallback(*sticker);
}

Routine StickerPanel::MoveToSatetyArea(Ref<Sticker> sticker, Sticker::Listener callback) {
    // Keeps the sticker from being taken in mid-air. The refresh at the end is left out while
    // another sticker is carried: that one is not attached yet, so its slot would turn from Used
    // back to Basic.
    sticker->SetTouchabe(false);
    co_await Tweens::Jump(sticker, SafePlaceFrom(sticker->Position()), 1, 0.2f);
    if (sticker) callback(*sticker);
    // A slot that was filled during the jump would offer this sticker a second time.
    if (!_sticker) contents->RefreshSticker();
}

}  // namespace Brelo::Module::StickerBook
