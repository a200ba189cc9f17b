#pragma once

#include "Scripts/08_Skin/07_Pad/Thread.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad {

// The cut in the close-up. It offers one thread after another, and closes after the last.
class StitchController : public Component {
public:
    static void Describe(Fields<StitchController>& fields);
    void OnCreate() override;

    void CompleteStitch();

    std::vector<Ref<Thread>> threads;
    Ref<SkeletonAnimation> hurtAnim;

private:
    size_t _threadIndex = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad
