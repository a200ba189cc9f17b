/*
 * Starts the hotel's background music after the base class has done its own creation work.
 */
#include "Scripts/18_Hoteling/HotellingMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling {

REGISTER_COMPONENT(HotellingMasterScene);

void HotellingMasterScene::OnCreate() {
    SingletonMasterScene::OnCreate();
    PlaySound("bgm_hotel_01");
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling
