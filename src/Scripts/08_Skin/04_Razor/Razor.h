#pragma once

#include "Scripts/Common/Kit.h"
#include "Scripts/Common/Scratch.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_04_Razor {

// Shaves the matted fur off the sore patch. Its creation lays that patch on the patient.
class Razor : public GrabObjectBase {
public:
    static void Describe(Fields<Razor>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { _smoothGuideBlink = UISetter::TweenSmoothBlinkLoop(_guideLine).Pause(); }
    void OnPress() override;
    void OnDrag() override { _furScratch->isDrawing ? _furParticle->On() : _furParticle->Off(); }
    void OnRelease() override;

    // Gives the patient's patch its fur and reads both its pictures, well before the razor comes.
    void ReadAhead();
    void SetTailParticle();
    void InitScratch();
    void CompleteRazor();

    Ref<GameObject> brushPoint;
    Ref<GameObject> persianBundle, shorthairBundle;
    Ref<Scratch> persianScratch, persianSkinScratch, shorthairScratch, shorthairSkinScratch;
    Ref<SpriteRenderer> persianGuideLine, shorthairGuideLine;

private:
    void ChoosePatch();

    Ref<SkeletonAnimation> _razorSkelAnim;
    Ref<Scratch> _furScratch, _skinScratch;
    Ref<SpriteRenderer> _guideLine;
    Ref<LoopParticleOnOff> _furParticle;
    Tween _smoothGuideBlink;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_04_Razor
