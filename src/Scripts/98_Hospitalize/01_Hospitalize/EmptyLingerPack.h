#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {

// The used-up drip bag, which goes from its hook into the bin.
class EmptyLingerPack : public GrabObjectBase {
public:
    static void Describe(Fields<EmptyLingerPack>& fields);
    void OnFirstFrame() override { SetActiveTouch(false); }
    void OnPress() override;
    void OnRelease() override;

    // Once the close-up has grown to its full size.
    void Init();

    Ref<SpriteRenderer> lingerPackSr;
    // Shows the way to the bin until the bag is first taken.
    Ref<GameObject> dragHint;

private:
    static constexpr int _grabOrder = 130;

    void BringNewPack();
};

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
