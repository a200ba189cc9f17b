#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_03_EyeClean {

// A tear mark under one eye: the place where a pad goes, and then the soaked pad that the child bins.
class TearMark : public GrabObjectBase {
public:
    static void Describe(Fields<TearMark>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;

    void AttachPad();
    void MakeDirty();
    void PlayBlinkGuide();
    void PauseBlinkGuide();
    bool HasPad() const { return _hasPad; }

    std::string spineSlotName;
    Ref<SkeletonAnimation> animalSkelAnim;
    Ref<SpriteRenderer> guideLineSr;
    Tween blinkGuideSeq;
    Ref<SpriteRenderer> cleanSr, dirtySr;

    // Where a Persian's marks lie beside a Shorthair's.
    static constexpr Vec2 kPersianShift{0.08f, -0.06f};

private:
    void Thrown();

    bool _hasPad = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_03_EyeClean
