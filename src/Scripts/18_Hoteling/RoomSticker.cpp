/*
 * Makes one piece of furniture that can be dragged from the bar into the room. InitSticker gives
 * it its picture, size, sounds and guide line, and leaves it locked until the bar has slid in. A
 * press locks the other stickers through the bar, grows this one to full size and blinks its
 * outline. A release either hands it to a matching RoomSettingTargetPoint and strikes it off the
 * bar, or sends it back and unlocks the rest.
 */
#include "Scripts/18_Hoteling/RoomSticker.h"

#include "Scripts/18_Hoteling/RoomSettingBar.h"
#include "Scripts/18_Hoteling/RoomSettingTargetPoint.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling {

REGISTER_COMPONENT(RoomSticker);

void RoomSticker::Describe(Fields<RoomSticker>& fields) {
    fields.Base<GrabObjectBase>();
    OPTIONAL_FIELDS(particle);
}

void RoomSticker::OnCreate() {
    GrabObjectBase::OnCreate();
    _roomObjSr = Object().Child(0).GetComponent<SpriteRenderer>();
}

void RoomSticker::InitSticker(const Asset<Atlas>& atlas, const SRoomObj& stickerType, Ref<SpriteRenderer> guideLine,
                              Ref<RoomSettingBar> settingBar, bool isFurHotel) {
    _settingBar = settingBar;
    const std::string type = LowerName(stickerType.roomType);
    const std::string name = isFurHotel ? fmt::format("hotel_c_object_{0}", type)
                                        : fmt::format("food_b_object_{0}_{1}", type, stickerType.animalName);
    UISetter::SetSprite(_roomObjSr, atlas, ToLower(name));
    // The pictures stand on their feet, and the sticker holds its picture by the middle, as the bar and the places
    // expect: a placed piece then stands on its spot.
    _roomObjSr->SetLocalPosition({0, -_roomObjSr->LocalBounds().Center().y});
    SetLocalScale(stickerType.initScaleSize);
    // Kept as the size to shrink back to after a missed drop, since a press sets the scale to 1.
    defaultScale = LocalScale();
    _myRoomType = stickerType.roomType;
    selectSoundKey = stickerType.selectSoundKey;
    touchGuideSoundKey = stickerType.guideSoundKey;
    returnSoundKey = stickerType.returnSoundKey;
    // Created paused: OnPress plays the blinking and OnRelease rewinds it.
    _guideLineSeq = UISetter::TweenSmoothBlinkLoop(guideLine).Pause();
    ResetGuide();
    PauseGuide();
    SetActiveTouch(false);
}

void RoomSticker::ActiveGuide(bool active) {
    if (active) return PlayTouchGuideOnce();
    PauseGuide();
}

void RoomSticker::OnPress() {
    GrabObjectBase::OnPress();
    _settingBar->ActiveStickersGuide(false, this);
    // Lifts the held piece above its neighbours. The return callback takes the step back, while a
    // placed piece gets kPlacedOrder instead.
    _roomObjSr->sortingOrder += 1;
    SetLocalScale(1);
    FirstTouchEvent(0, {this, [this] {
                            returnPos = Position();
                            RefreshGrabInput(_roomObjSr);
                        }});
    _guideLineSeq.Play();
}

void RoomSticker::OnRelease() {
    // The base OnRelease is not called here, so the body and colliders are set by hand; the
    // sticker's own collider is switched on so that it can be picked up again.
    bodyRigidbody2D->SetSimulated(false);
    bodyRigidbody2D->SetMakesContacts(false);
    bodyCollider2D->SetEnabled(true);
    if (reactCollider2D) reactCollider2D->SetEnabled(false);
    _guideLineSeq.Rewind();

    const Ref<RoomSettingTargetPoint> spot = DropTargetAt<RoomSettingTargetPoint>(Position());
    // A place for another type of furniture counts as a miss, just like no place at all.
    if (spot && spot->objType == _myRoomType) {
        if (particle) particle.Instantiate(Position(), this);
        // For the last sticker this runs the bar's end callback at once, before the lines below
        // have put the piece on its spot.
        _settingBar->AttachObject(this);
        _roomObjSr->sortingOrder = kPlacedOrder;
        SetActiveTouch(false);
        spot->SetObjectToPoint(this, _roomObjSr);
        return;
    }
    Tweens::Scale(this, defaultScale, kShrinkSeconds);
    // The other stickers stay locked until this one is back, so the next drag starts only after
    // the sorting order has been restored.
    ReturnToPosition({this, [this] {
                          _roomObjSr->sortingOrder -= 1;
                          _settingBar->ActiveStickersGuide(true);
                      }});
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling
