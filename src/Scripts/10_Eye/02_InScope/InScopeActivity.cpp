/*
 * Sets up the magnified eye and holds the entry points that move the treatment along. The opening
 * shows the dial, and later steps come in through the Start methods, called by the tools as they
 * finish. StartEyeDrop readies the dropper, and EndInScope leaves for the next scene.
 */
#include "Scripts/10_Eye/02_InScope/InScopeActivity.h"

#include "Scripts/10_Eye/02_InScope/05_EyeDrop/EyeDrop.h"
#include "Scripts/10_Eye/EyeMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope {

REGISTER_COMPONENT(InScopeActivity);

void InScopeActivity::Describe(Fields<InScopeActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(eyeSkelAnim, scopeDial, dusts, leafs, supportHand, eyeVirusSpawner);
}

void InScopeActivity::OnCreate() {
    ActivityBase::OnCreate();
    supportHand->Init(this);
    eyeSkelAnim->Initialize(GameData::Instance().SkinName());
    eyeSkelAnim->sortingOrder = kEyeOrder;
    skelUtility = eyeSkelAnim->Followers();
    track = eyeSkelAnim->Loop("idle_01");
    PinToBones(dusts, "dust_{0}");
    PinToBones(leafs, "leaf_{0}");
}

void InScopeActivity::PinToBones(const std::vector<Ref<GameObject>>& things, std::string_view boneFormat) {
    for (size_t i = 0; i < things.size(); ++i) {
        // Numbers start at 0, so the first speck goes on "dust_0". A missing bone or an empty
        // entry is skipped.
        const Ref<BoneFollower> bone =
            GameData::FindCureAnimalBone(skelUtility, fmt::format(fmt::runtime(boneFormat), i));
        if (bone && things[i]) things[i]->SetParent(bone, false);
    }
}

Routine InScopeActivity::COpening() {
    PlaySound(ForPatient("eye_1_{0}_curious"));
    co_await Seconds(1);
    scopeDial->InScene();
}

void InScopeActivity::StartRemoveForeign() {
    PlaySound("narr_vet_24");
    supportHand->In();
}

Routine InScopeActivity::CStartRemoveVirus() {
    co_await Seconds(1);
    track = eyeSkelAnim->Play("open");
    co_await track;
    track = eyeSkelAnim->Loop("idle_02");
    // The spawner starts its first wave on its first frame, so it is woken only after the eye has
    // opened.
    eyeVirusSpawner->SetActive(true);
}

void InScopeActivity::StartEyeDrop() {
    // The tool is changed first, so that GetCurrTool gives the dropper and its drop area is on
    // before the hand brings it in.
    supportHand->ChangeTool();
    if (const Ref<GameObject> dropper = supportHand->GetCurrTool())
        if (const auto eyeDrop = dropper->GetComponent<_05_EyeDrop::EyeDrop>()) eyeDrop->InitEyeDrop();
    supportHand->In();
}

void InScopeActivity::EndInScope() {
    CommonUtil::DelayCallback(3, this, [] { EyeMasterScene::instance->MoveToActivityScene(2); });
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope
