#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {

// The full drip bag. It hangs on whatever collider it is dropped on, so the hook must be the only live one.
class LingerPack : public GrabObjectBase {
public:
    static void Describe(Fields<LingerPack>& fields);
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;

    Ref<SpriteRenderer> lingerPackSr, guideLineSr;
    Ref<GameObject> cleanRingerNeedle, dirtyRingerNeedle;

private:
    static constexpr int _releaseOrder = 102;

    void TurnTo(float degrees);
    Routine CHang();

    Tween _rotateTween, _guideSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
