/*
 * Loads the patients' rigs when the ward is created and puts the fitting one on a skeleton when
 * asked. Two tables keyed by animal hold them, one for the patient in bed and one for the
 * close-up. Each initializer takes the rig from its own table and passes it on with a name built
 * for the patient.
 */
#include "Scripts/98_Hospitalize/HospitalizeMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize {

namespace {
// With the pose "hospitalize" and the animal "labrador" the file is
// hospitalize_labrador_SkeletonData. The animal alone is the key, so it must equal what
// ForPatient("{0}") gives in the getters.
std::map<std::string, Asset<RigData>> LoadRigs(std::string_view pose) {
    std::map<std::string, Asset<RigData>> rigs;
    for (const char* animal : {"labrador", "poodle", "parrot"}) {
        rigs[animal] = LoadAsset<RigData>(
            fmt::format("Design/spine_export/common05_surgery_hospitalize/{}_{}_SkeletonData", pose, animal));
    }
    return rigs;
}
}  // namespace

REGISTER_COMPONENT(HospitalizeMasterScene);

void HospitalizeMasterScene::OnCreate() {
    SingletonMasterScene::OnCreate();
    // Both tables must be filled before a skeleton is dressed, as the getters throw on a missing
    // key.
    _hospitalizeAnimalDataAssetDict = LoadRigs("hospitalize");
    _hospitalizePopupAnimalDataAssetDict = LoadRigs("hospitalize_popup");
    PlaySound("bgm_drug");
}

void HospitalizeMasterScene::InitializeHospitalizeAniamlSkeletonAnimation(Skeleton skeleton, int order) const {
    ActivityBase::InitializeSkeletonAnimation(skeleton, GetHospitalizeAnimalDataAsset(), ForPatient("{0}_{1}"), order);
}

void HospitalizeMasterScene::InitializeHospitalizeAniamlSkeletonAnimation(Skeleton skeleton, BoneFollowers& skelUtility,
                                                                          int order) const {
    InitializeHospitalizeAniamlSkeletonAnimation(skeleton, order);
    // Fetched only after the rig is set, because the followers belong to the bones of that rig.
    skelUtility = skeleton->Followers();
}

void HospitalizeMasterScene::InitializeHospitalizePopupAnimalSkeletonAnimation(Skeleton skeleton, int order) const {
    ActivityBase::InitializeSkeletonAnimation(skeleton, GetHospitalizePopupAnimalDataAsset(),
                                              ForPatient("popup_{0}_{1}"), order);
}

void HospitalizeMasterScene::InitializeHospitalizePopupAnimalSkeletonAnimation(Skeleton skeleton,
                                                                               BoneFollowers& skelUtility,
                                                                               int order) const {
    InitializeHospitalizePopupAnimalSkeletonAnimation(skeleton, order);
    skelUtility = skeleton->Followers();
}

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize
