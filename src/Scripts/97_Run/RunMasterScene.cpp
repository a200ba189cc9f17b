/*
 * Starts the gym's music after the base scene's own creation step.
 */
#include "Scripts/97_Run/RunMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_97_Run {

REGISTER_COMPONENT(RunMasterScene);

void RunMasterScene::OnCreate() {
    SingletonMasterScene::OnCreate();
    PlaySound("bgm_rehabilitation");
}

}  // namespace Pomuru_Vetaria::Scripts::_97_Run
