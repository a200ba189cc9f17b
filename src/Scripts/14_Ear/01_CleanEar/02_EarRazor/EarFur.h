#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_02_EarRazor {

// A matted patch of fur on the ear in the close-up. It is drawn by the ear's slots "<furName>_0" to "_2", one for each
// stage, and goes thinner at every second pass of the razor; the sixth takes it off.
class EarFur : public Component {
public:
    static constexpr int kPasses = 6;

    static void Describe(Fields<EarFur>& fields);
    void OnCreate() override;

    // One pass of the razor. cutAction runs once, on the pass that takes the patch off.
    void ChangeFur(Action cutAction);
    int Stage() const { return _prevIndex; }
    bool IsCut() const { return _dragCount >= kPasses; }

    Ref<SkeletonAnimation> popUpEarSkelAnim;
    std::string furName;

private:
    std::string SlotName(int stage) const { return fmt::format("{}_{}", furName, stage); }

    int _dragCount = 0;
    Ref<Collider> _collider2D;
    int _prevIndex = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_02_EarRazor
