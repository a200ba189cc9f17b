#pragma once

#include "Scripts/18_Hoteling/RoomSettingBar.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel {

class FurHotelActivity;

// The rabbit's use of the room sticker bar: the room is furnished before the rabbit comes in.
class FurHotelRoomSetting : public Component {
public:
    static void Describe(Fields<FurHotelRoomSetting>& fields);

    void InitSetting(Ref<FurHotelActivity> activity);
    Tween StickerBarIn() { return roomSettingBar->BarIn(); }
    void EndRoomSetting();

    Asset<Atlas> furHotelAtlas;
    Ref<_18_Hoteling::RoomSettingBar> roomSettingBar;

private:
    Ref<FurHotelActivity> _furHotelActivity;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel
