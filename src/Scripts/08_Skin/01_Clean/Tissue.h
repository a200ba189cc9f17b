#pragma once

#include "Scripts/08_Skin/01_Clean/TissueCase.h"
#include "Scripts/Common/TrashBox.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_01_Clean {

// Wipes the dust off and gets dirty doing so. One object plays every tissue: once binned, it comes back clean.
class Tissue : public GrabObjectBase {
public:
    static void Describe(Fields<Tissue>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    void SetTissueAlpha(float rubbedSeconds);
    void CheckTissueComplete(const std::string& slotName, GameObject& spot);
    void ThroughTissueEnd();

    Ref<TrashBox> trashBox;

private:
    void PullFromCase();
    void ThrowAway();
    void SetDirt(float dirt);

    static constexpr float _dirtyDuration = 4;

    Ref<TissueCase> _tissueCase;
    Ref<SkeletonAnimation> _tissueSkelAnim;
    bool _bDirty = false;
    int _completeCount = 0;
    bool _tissueEnd = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_01_Clean
