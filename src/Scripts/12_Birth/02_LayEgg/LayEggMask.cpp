/*
 * Adds the beaked patient's details to the shared breathing mask: where the straps sit, which
 * atlas they come from, and the sound, particle and animation change that follow fastening.
 */
#include "Scripts/12_Birth/02_LayEgg/LayEggMask.h"

#include "Scripts/12_Birth/02_LayEgg/LayEggActivity.h"
#include "Scripts/12_Birth/BirthMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

REGISTER_COMPONENT(LayEggMask);

void LayEggMask::Describe(Fields<LayEggMask>& fields) {
    fields.Base<BreathingMask>();
    OPTIONAL_FIELDS(appearSoundKey, maskReturnSoundKey);
}

void LayEggMask::OnFirstFrame() {
    // StrapPlace reads from tables of two entries, so another count is refused here, before the
    // base class starts its own first-frame work.
    if (maskString.size() != 2) throw std::runtime_error("the beak mask has two straps");
    BreathingMask::OnFirstFrame();
}

void LayEggMask::OnFastened() {
    PlaySound("birth_2_respirator");
    SpawnParticle(kMaskOn, Position());
    CurrentActivity<LayEggActivity>()->SetAnimalMaskAnimFlow();
}

Vec2 LayEggMask::StrapPlace(size_t strap, bool fastened) const {
    return (fastened ? _localMaskStringLocalPos : _localMaskStringOffPos).at(strap);
}

const Asset<Atlas>& LayEggMask::StrapAtlas() const { return BirthMasterScene::instance->surgeryAtlas; }

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
