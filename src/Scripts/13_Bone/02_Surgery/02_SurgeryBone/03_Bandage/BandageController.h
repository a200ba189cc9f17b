#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_03_Bandage {

class RollBand;

// The leg in the bandage close-up, with its splints and the strips that the roll lays on it.
class BandageController : public Component {
public:
    static void Describe(Fields<BandageController>& fields);
    void OnFirstFrame() override;

    void StartBandage() { StartRoutine(CStartBandage()); }
    // Before the close-up opens: the patient's leg and strips, which it is given as it first shows.
    void ExpectPictures() const;
    // Hands the roll its next strip, at once or after a bounce.
    void SetMaskParent(bool scaleEvent);
    void ChangeRollMask();

    Ref<SpriteRenderer> animalFoot;
    Ref<GameObject> fixerBundle;
    // Its children are the strips, in the order in which they are laid.
    Ref<GameObject> bandageLineBundle;
    Ref<RollBand> rollBand;

private:
    static constexpr std::string_view kFootName = "surgery_l_foot_{0}_{1}";
    static std::string StripName(int index);
    Routine CStartBandage();

    int _currIndex = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_03_Bandage
