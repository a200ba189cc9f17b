#pragma once

#include "Scripts/10_Eye/02_InScope/01_ScopeDial/ScopeDial.h"
#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeVirusSpawner.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope {

// The eye as the microscope shows it. Its steps follow one another: the focus, the specks, the sores, the germs and
// the drops; each is started by whatever finished the one before.
class InScopeActivity : public ActivityBase {
public:
    static void Describe(Fields<InScopeActivity>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(COpening()); }

    void StartRemoveForeign();
    void StartRemoveVirus() { StartRoutine(CStartRemoveVirus()); }
    Routine CStartRemoveVirus();
    void StartEyeDrop();
    void EndInScope();

    Ref<SkeletonAnimation> eyeSkelAnim;
    Ref<_01_ScopeDial::ScopeDial> scopeDial;
    std::vector<Ref<GameObject>> dusts, leafs;
    Ref<SupportHand> supportHand;
    Ref<_04_RemoveEyeVirus::EyeVirusSpawner> eyeVirusSpawner;
    BoneFollowers skelUtility;
    TrackEntry track;

    static constexpr int kEyeOrder = -5;

private:
    Routine COpening();
    void PinToBones(const std::vector<Ref<GameObject>>& things, std::string_view boneFormat);
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope
