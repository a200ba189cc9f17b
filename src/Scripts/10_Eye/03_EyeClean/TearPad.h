#pragma once

#include "Scripts/10_Eye/03_EyeClean/TearMark.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_03_EyeClean {

// The fresh tear pad that the hand brings, once for each mark.
class TearPad : public GrabObjectBase {
public:
    static void Describe(Fields<TearPad>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;

    void ResetPad();

    Ref<SpriteRenderer> tearPadSr;
    std::vector<Ref<TearMark>> tearMarks;
    int attachCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_03_EyeClean
