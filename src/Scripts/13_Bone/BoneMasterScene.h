/*
 * Holds two atlases for the activities and switches between those by number; SurgeryBoneActivity
 * reads cureAtlas through the shared instance.
 */
#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone {

class BoneMasterScene : public SingletonMasterScene<BoneMasterScene> {
public:
    static void Describe(Fields<BoneMasterScene>& fields);
    void OnCreate() override;

    void MoveToSurgeryLight() { MoveToActivityScene(1); }
    void MoveToSurgeryBone() { MoveToActivityScene(2); }

    Asset<Atlas> cureAtlas, surgeryAtlas;
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone
