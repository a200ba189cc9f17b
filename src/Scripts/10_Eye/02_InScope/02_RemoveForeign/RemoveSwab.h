#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_02_RemoveForeign {

// The cotton swab that rubs the specks off the eye. They fly off to the left and the right in turn.
class RemoveSwab : public GrabObjectBase {
public:
    static void Describe(Fields<RemoveSwab>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;

    Ref<SpriteRenderer> swabSr;
    bool dropLeft = true;
    int removeCount = 0;

    static constexpr int kRemovals = 10;

private:
    void Removed();
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_02_RemoveForeign
