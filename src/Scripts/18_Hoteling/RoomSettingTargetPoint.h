#pragma once

#include "Scripts/18_Hoteling/RoomSticker.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling {

// An outlined place in the room that takes one kind of furniture. Its first child is where the piece stands.
class RoomSettingTargetPoint : public Component {
public:
    static void Describe(Fields<RoomSettingTargetPoint>& fields);
    void OnCreate() override;

    // The piece stands on the bottom of a box of the standard sticker's height round the place.
    void SetObjectToPoint(ObjectRef settingObj, Ref<SpriteRenderer> objSr);

    RoomSticker::ERoomObjType objType = RoomSticker::ERoomObjType::House;
    std::string attachSoundKey;

private:
    Ref<GameObject> _targetPoint;
    float _stickerStandardYSize = 2.39f;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling
