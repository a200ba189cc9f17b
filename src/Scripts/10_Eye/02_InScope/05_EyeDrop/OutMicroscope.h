#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_05_EyeDrop {

// The microscope again, over the patient: it shows the clean eye, switches off and slides away.
class OutMicroscope : public Component {
public:
    static void Describe(Fields<OutMicroscope>& fields);
    void OnFirstFrame() override { StartRoutine(COut()); }

    Ref<SpriteRenderer> eyePicture;
    Ref<SkeletonAnimation> onOffSkelAnim;
    TrackEntry track;

private:
    Routine COut();
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_05_EyeDrop
