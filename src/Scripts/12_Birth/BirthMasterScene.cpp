/*
 * Starts the delivery room's music once the base class has registered the scene, and lets scene
 * data call MoveToLayEgg by name.
 */
#include "Scripts/12_Birth/BirthMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth {

REGISTER_COMPONENT(BirthMasterScene);

void BirthMasterScene::Describe(Fields<BirthMasterScene>& fields) {
    fields.Base<MasterScene>();
    REQUIRED_FIELDS(surgeryAtlas);
    SCENE_METHODS(MoveToLayEgg);
}

void BirthMasterScene::OnCreate() {
    SingletonMasterScene::OnCreate();
    PlaySound("bgm_birth");
}

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth
