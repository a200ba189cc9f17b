#pragma once

#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/03_Bandage/RollBand.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_03_Bandage {

// A strip of bandage, hidden by a mask of its own shape until the roll carries that away.
class MaskingBand : public Component {
public:
    static void Describe(Fields<MaskingBand>& fields);
    void OnCreate() override;

    void InitBand(std::string_view spriteName);
    void StickToRollBand(RollBand& roll);

    int spriteOrder = 0;

private:
    Ref<SpriteRenderer> _bandageSr;
    Ref<SpriteMask> _bandSm;
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_03_Bandage
