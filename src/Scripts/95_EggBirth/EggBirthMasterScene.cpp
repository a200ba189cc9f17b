/*
 * Registers the nursery's master scene and starts its music once the singleton base has done its
 * own OnCreate.
 */
#include "Scripts/95_EggBirth/EggBirthMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_95_EggBirth {

REGISTER_COMPONENT(EggBirthMasterScene);

void EggBirthMasterScene::Describe(Fields<EggBirthMasterScene>& fields) { fields.Base<MasterScene>(); }

void EggBirthMasterScene::OnCreate() {
    SingletonMasterScene::OnCreate();
    PlaySound("bgm_birth_02");
}

}  // namespace Pomuru_Vetaria::Scripts::_95_EggBirth
