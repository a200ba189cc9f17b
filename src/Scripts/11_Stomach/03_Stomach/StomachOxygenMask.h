#pragma once

#include "Scripts/Common/BreathingMask.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach {

// The breathing mask on its hose. It comes down from above, and stays on the face until the stomach is well again. The
// activity sounds its coming; its own sounds are fixed.
class StomachOxygenMask : public BreathingMask {
public:
    static void Describe(Fields<StomachOxygenMask>& fields);
    StomachOxygenMask() {
        maskReturnSoundKey = "stomach_3_mask_put";
        maskOutSoundKey = "stomach_5_mask_disappear";
    }

private:
    static constexpr Vec2 _localMaskStringOffPos{0.934f, 0.129f};
    static constexpr std::array<Vec2, 2> _localMaskStringPos{{{0.89f, 0.216f}, {1.028f, 0.282f}}};

    void OnFastened() override;
    Vec2 StrapPlace(size_t strap, bool fastened) const override;
    const Asset<Atlas>& StrapAtlas() const override;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach
