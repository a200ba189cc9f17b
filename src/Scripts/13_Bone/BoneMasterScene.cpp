/*
 * Sets up the scene's singleton before it starts the music, and names the two atlases that the
 * scene must supply.
 */
#include "Scripts/13_Bone/BoneMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone {

REGISTER_COMPONENT(BoneMasterScene);

void BoneMasterScene::Describe(Fields<BoneMasterScene>& fields) {
    fields.Base<MasterScene>();
    REQUIRED_FIELDS(cureAtlas, surgeryAtlas);
    SCENE_METHODS(MoveToSurgeryBone);
}

void BoneMasterScene::OnCreate() {
    SingletonMasterScene::OnCreate();
    PlaySound("bgm_bone");
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone
