#pragma once

#include "Scripts/Common/BreathingMask.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

// The breathing mask on its hose, shaped for a beak. It comes down from above and stays on until the eggs are out.
// Its two straps, right and left, each have a place of their own.
class LayEggMask : public BreathingMask {
public:
    static void Describe(Fields<LayEggMask>& fields);
    LayEggMask() { maskOutSoundKey = "birth_4_mask_disappear"; }
    void OnFirstFrame() override;

private:
    static constexpr std::array<Vec2, 2> _localMaskStringOffPos{{{0.85f, 0.129f}, {-1.05f, 0.129f}}};
    static constexpr std::array<Vec2, 2> _localMaskStringLocalPos{{{0.94f, 0.06f}, {-1.23f, 0.07f}}};

    void OnFastened() override;
    Vec2 StrapPlace(size_t strap, bool fastened) const override;
    const Asset<Atlas>& StrapAtlas() const override;
};

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
