/*
 * Requires the department's two atlases and, once the base class has run its own OnCreate, starts
 * the first stomach music.
 */
#include "Scripts/11_Stomach/StomachMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach {

REGISTER_COMPONENT(StomachMasterScene);

void StomachMasterScene::Describe(Fields<StomachMasterScene>& fields) {
    fields.Base<MasterScene>();
    REQUIRED_FIELDS(surgeryAtlas, cureAtlas);
}

void StomachMasterScene::OnCreate() {
    SingletonMasterScene::OnCreate();
    PlaySound("bgm_stomach_01");
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach
