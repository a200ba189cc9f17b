/*
 * Starts the ear scene: the singleton's own set-up runs first, then the music.
 */
#include "Scripts/14_Ear/EarMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear {

REGISTER_COMPONENT(EarMasterScene);

void EarMasterScene::OnCreate() {
    SingletonMasterScene::OnCreate();
    PlaySound("bgm_ear");
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear
