/*
 * Takes over a dropped piece: hangs it on the target point, brings its foot to the common floor
 * level, and plays the attaching sound with a short bounce.
 */
#include "Scripts/18_Hoteling/RoomSettingTargetPoint.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling {

REGISTER_COMPONENT(RoomSettingTargetPoint);

void RoomSettingTargetPoint::Describe(Fields<RoomSettingTargetPoint>& fields) {
    OPTIONAL_FIELDS(objType, attachSoundKey);
}

void RoomSettingTargetPoint::OnCreate() { _targetPoint = Object().Child(0); }

void RoomSettingTargetPoint::SetObjectToPoint(ObjectRef settingObj, Ref<SpriteRenderer> objSr) {
    constexpr Vec2 kSettle{0.07f, 0.1f};
    constexpr float kSettleSeconds = 0.5f;
    const Ref<GameObject> piece = settingObj;
    piece->SetParent(_targetPoint);
    const float height = objSr->Bounds().Size().y;
    // Shifts the middle by half the difference in height. A piece 1.59 high gets y = -0.4, so its
    // bottom lies at -1.195, just where that of a 2.39 high piece at y = 0 lies.
    piece->SetLocalPosition({0, (height - _stickerStandardYSize) * 0.5f});
    PlaySound(attachSoundKey);
    UISetter::BounceScaleEvent(piece, kSettle, kSettleSeconds);
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling
