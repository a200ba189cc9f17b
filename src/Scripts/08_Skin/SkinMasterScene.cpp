/*
 * Starts the skin scene's music once the base class has done its own creation.
 */
#include "Scripts/08_Skin/SkinMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin {

REGISTER_COMPONENT(SkinMasterScene);

void SkinMasterScene::OnCreate() {
    SingletonMasterScene::OnCreate();
    PlaySound("bgm_skin");
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin
