#pragma once

#include "Scripts/Common/Kit.h"
#include "Scripts/Common/XrayBase.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone {

// The X-ray that looks for the fracture, and stays over it until the bone is set.
class BoneXray : public XrayBase {
public:
    static void Describe(Fields<BoneXray>& fields);
    void OnFirstFrame() override;
    void OnContactBegin(Collider& other) override;

    void SetAnimalBone();
    // Before it comes in: the arm and its screen.
    void ExpectPictures() const;
    // How long it shows the mended bone before it leaves.
    static constexpr float kSetBoneSeconds = 2;
    // Shows the mended bone, then leaves.
    void EndXray(Action endCallback) { StartRoutine(CEndXray(std::move(endCallback))); }

    Ref<BoxCollider> movableBoundary;
    // One for each breed. The first two children of each are the broken bone and the set one.
    std::vector<Ref<GameObject>> animalBoneBundles;

private:
    Routine CEndXray(Action endCallback);

    Ref<GameObject> _currBoneBundle;
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone
