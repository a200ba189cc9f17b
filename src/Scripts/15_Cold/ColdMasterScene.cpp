#include "Scripts/15_Cold/ColdMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold {

REGISTER_COMPONENT(ColdMasterScene);

void ColdMasterScene::OnCreate() {
    SingletonMasterScene::OnCreate();
    PlaySound("bgm_cold");
    // The cure scene plays with this table, whether or not the child gets that far.
    GameData::Instance().cureSceneSoundSourceData = soundSourceData;
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold
