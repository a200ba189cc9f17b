#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_04_EarCleaner {

// A spot of wax in the ear. The cleaner covers it with gel, the gel softens it, and the cotton wipes both away.
class EarGel : public Component {
public:
    static constexpr float kSoftAlpha = 0.6f, kTargetDuration = 1;

    static void Describe(Fields<EarGel>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    void ScaleUpGel(Action scaleCallback);
    void FadeEvent(Action fadEndCallback);
    // One physics step of the cotton on the spot.
    void RemoveGel(Action removeCallback);

    float StackDuration() const { return _stackDuration; }
    bool IsTouchable() const { return _gelCollider2D->IsEnabled(); }

    Ref<SkeletonAnimation> earSkelAnim;
    int posIndex = -1;
    Ref<SpriteRenderer> gelSr;

private:
    static constexpr auto _earWaxBaseName = "earwax_", _earGelBaseName = "ear_gel_";
    static constexpr float _subAlpha = 0.3f;

    void SetAlpha(float alpha);

    Ref<Collider> _gelCollider2D;
    std::string _waxSlot;
    float _stackDuration = 0;
    bool _removed = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_04_EarCleaner
