/*
 * Links the sticker bar to the activity: InitSetting gives the bar its atlas and end callback, and
 * EndRoomSetting starts the rabbit's entrance.
 */
#include "Scripts/17_Fur/02_FurHotel/FurHotelRoomSetting.h"

#include "Scripts/17_Fur/02_FurHotel/FurHotelActivity.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel {

REGISTER_COMPONENT(FurHotelRoomSetting);

void FurHotelRoomSetting::Describe(Fields<FurHotelRoomSetting>& fields) {
    REQUIRED_FIELDS(furHotelAtlas, roomSettingBar);
}

void FurHotelRoomSetting::InitSetting(Ref<FurHotelActivity> activity) {
    constexpr bool kFurHotel = true;
    _furHotelActivity = activity;
    roomSettingBar->SetStickerBar(furHotelAtlas, {this, &FurHotelRoomSetting::EndRoomSetting}, kFurHotel);
}

void FurHotelRoomSetting::EndRoomSetting() {
    // Started on completion, so the bar is out before the rabbit walks in.
    roomSettingBar->BarOut().OnComplete(this, [this] { _furHotelActivity->StartEatRabbit(); });
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel
