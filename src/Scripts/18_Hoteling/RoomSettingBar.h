#pragma once

#include "Scripts/18_Hoteling/RoomSticker.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling {

// The bar that slides in at the right with a sofa, a toilet and a house for the guest's room. Its user calls
// SetStickerBar once, BarIn when the room is ready, and BarOut when the end callback comes.
class RoomSettingBar : public Component {
public:
    using ERoomObjType = RoomSticker::ERoomObjType;

    static void Describe(Fields<RoomSettingBar>& fields);
    void OnCreate() override;

    // The fur department's stickers are larger and the same for every guest.
    void SetStickerBar(const Asset<Atlas>& atlas, Action endStickerBarCallback, bool isFurHotel);
    Tween BarIn();
    Tween BarOut();

    // Called by the stickers.
    void AttachObject(Ref<RoomSticker> sticker);
    void ActiveStickersGuide(bool active, Ref<RoomSticker> sticker = {});
    RoomSticker::SRoomObj SetHotelStickerData(ERoomObjType objType, bool isFurHotel) const;

    const std::vector<Ref<RoomSticker>>& Stickers() const { return _stickerList; }

    Prefab stickerPref;
    std::vector<Ref<SpriteRenderer>> guideLineSrs;
    float topLocalPosY = 1.58f;
    float stickerYSize = 2.39f;
    float yInterval = 0.46f;
    std::vector<ERoomObjType> roomObjOrder{ERoomObjType::Sofa, ERoomObjType::Toilet, ERoomObjType::House};
    std::string appearSoundKey, disappearSoundKey;
    std::string selectSoundKey, guideSoundKey, returnSoundKey;

private:
    static constexpr float kInX = 5.1f, kSlideSeconds = 1, kHintPause = 3;

    Routine CActiveStickersGuide();

    Asset<Atlas> _atlas;
    Vec2 _initPos;
    Action _endCallBack;
    std::vector<Ref<RoomSticker>> _stickerList;
    RoutineHandle _touchGuideCor;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling
