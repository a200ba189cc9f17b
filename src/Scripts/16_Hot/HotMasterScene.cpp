/*
 * Starts the department's first music and dresses the lizards of its activities. DressLizard
 * initialises the skeleton before looping the idle, so the animation starts on the patient's own
 * lizard.
 */
#include "Scripts/16_Hot/HotMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot {

REGISTER_COMPONENT(HotMasterScene);

void HotMasterScene::Describe(Fields<HotMasterScene>& fields) {
    fields.Base<MasterScene>();
    REQUIRED_FIELDS(cureAtlas);
}

void HotMasterScene::OnCreate() {
    SingletonMasterScene::OnCreate();
    PlaySound("bgm_hot_01");
}

void HotMasterScene::DressLizard(Ref<SkeletonAnimation> lizard, std::string_view idle) {
    lizard->Initialize(ForPatient("lizard_{1}"));
    lizard->Loop(idle);
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot
