#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling {

class RoomSettingBar;

// A piece of furniture in the room's sticker bar. Dragged onto its outline it stays in the room; dropped anywhere else
// it jumps back to its place in the bar.
class RoomSticker : public GrabObjectBase {
public:
    enum class ERoomObjType : int32_t { House, Sofa, Toilet };

    // What the bar hands to a sticker.
    struct SRoomObj {
        ERoomObjType roomType = ERoomObjType::House;
        std::string animalName;
        float initScaleSize = 1;
        std::string selectSoundKey, guideSoundKey, returnSoundKey;
    };

    static void Describe(Fields<RoomSticker>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;

    void InitSticker(const Asset<Atlas>& atlas, const SRoomObj& stickerType, Ref<SpriteRenderer> guideLine,
                     Ref<RoomSettingBar> settingBar, bool isFurHotel);
    // Nothing in the game calls this: the bar plays the hints.
    void ActiveGuide(bool active);
    ERoomObjType RoomType() const { return _myRoomType; }

    Prefab particle;

private:
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr int kPlacedOrder = -8;

    ERoomObjType _myRoomType = ERoomObjType::House;
    Tween _guideLineSeq;
    Ref<SpriteRenderer> _roomObjSr;
    Ref<RoomSettingBar> _settingBar;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling
