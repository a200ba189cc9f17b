#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad {

// The gauze in the hand. Dropped on its place it becomes the gauze there; dropped beside it, it goes back.
class Pad : public GrabObjectBase {
public:
    static void Describe(Fields<Pad>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;

    Ref<SpriteRenderer> padSr, guideLine;

private:
    Tween _blinkGuideSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad
