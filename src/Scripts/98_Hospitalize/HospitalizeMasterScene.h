#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize {

// The ward, where the patients of the three surgeries recover.
class HospitalizeMasterScene : public SingletonMasterScene<HospitalizeMasterScene> {
public:
    void OnCreate() override;

    // These throw for an animal that has no surgery.
    Asset<RigData> GetHospitalizeAnimalDataAsset() const {
        return _hospitalizeAnimalDataAssetDict.at(ForPatient("{0}"));
    }
    Asset<RigData> GetHospitalizePopupAnimalDataAsset() const {
        return _hospitalizePopupAnimalDataAssetDict.at(ForPatient("{0}"));
    }

    // Dress a skeleton as the patient in bed, or as its close-up. The forms with skelUtility also give each bone a
    // follower.
    using Skeleton = Ref<SkeletonAnimation>;
    void InitializeHospitalizeAniamlSkeletonAnimation(Skeleton skeleton, int order) const;
    void InitializeHospitalizeAniamlSkeletonAnimation(Skeleton skeleton, BoneFollowers& skelUtility, int order) const;
    void InitializeHospitalizePopupAnimalSkeletonAnimation(Skeleton skeleton, int order) const;
    void InitializeHospitalizePopupAnimalSkeletonAnimation(Skeleton skeleton, BoneFollowers& skelUtility,
                                                           int order) const;

private:
    std::map<std::string, Asset<RigData>> _hospitalizeAnimalDataAssetDict, _hospitalizePopupAnimalDataAssetDict;
};

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize
