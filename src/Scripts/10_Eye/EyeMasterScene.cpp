/*
 * Starts the room's music once the base master scene has set itself up.
 */
#include "Scripts/10_Eye/EyeMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye {

REGISTER_COMPONENT(EyeMasterScene);

void EyeMasterScene::OnCreate() {
    SingletonMasterScene::OnCreate();
    PlaySound("bgm_eye");
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye
