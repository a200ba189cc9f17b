#pragma once

#include "Module/HandsGuide/Scripts/HandsGuide.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// A hint that asks for a turn: two arrows go once round (template Common/GuideArrow).
class RotateGuideArrow : public Brelo::Module::HandsGuide::Scripts::HandsGuide {
public:
    static void Describe(Fields<RotateGuideArrow>& fields);
    void OnCreate() override;

    void StartRotateGuideSeq();
    // Without `kill` the guide is kept for the next start.
    void StopRotateGuideSeq(bool kill);
    void StartTween();
    void StopTween() { _rotateLoopGuide.Kill(); }
    Tween PlayAuto();
    void PlayTweenOnce();

    float rotateDuration = 1;
    Asset<Sprite> arrowSpr;
    bool isClockWise = true;
    Vec2 upperArrowPosition, underArrowPosition;
    Ref<GameObject> upperArrow, underArrow;
    Ref<GameObject> handle;

private:
    void Play() override { StartTween(); }
    void Stop() override;
    void ShowArrows();
    void HideArrows() { _upperArrowSr->color = _underArrowSr->color = kClear; }

    Ref<SpriteRenderer> _upperArrowSr, _underArrowSr;
    Tween _rotateLoopGuide;
};

}  // namespace Scripts::Common
