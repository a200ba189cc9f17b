#pragma once

#include "Scripts/Common/Kit.h"
#include "Scripts/Common/XrayBase.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone {

// The X-ray that looks for the fracture, and stays over it until the bone is set. Its pictures are the broken bone and
// the set one.
class BoneXray : public XrayBase {
public:
    static void Describe(Fields<BoneXray>& fields);
    void OnFirstFrame() override;
    void OnContactBegin(Collider& other) override;

    // Before it comes in: the arm and its screen.
    void ExpectPictures() const;
    // How long it shows the mended bone before it leaves.
    static constexpr float kSetBoneSeconds = 2;
    // Shows the mended bone, then leaves.
    void EndXray(Action endCallback) { StartRoutine(CEndXray(std::move(endCallback))); }

private:
    Routine CEndXray(Action endCallback);
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone
