/*
 * Shaves the patch that suits the patient's coat. Either ReadAhead or OnCreate chooses the fur
 * surface, the skin surface and the guide line, whichever runs first. The fur can be scratched
 * only while the razor is held, and completing it sends the razor out with the gel step as its
 * callback. The skin surface is prepared here too, but is passed to the activity.
 */
#include "Scripts/08_Skin/04_Razor/Razor.h"

#include "Scripts/08_Skin/SkinActivity.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_04_Razor {

REGISTER_COMPONENT(Razor);

void Razor::Describe(Fields<Razor>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(brushPoint, persianBundle, persianScratch, persianSkinScratch, persianGuideLine);
    REQUIRED_FIELDS(shorthairBundle, shorthairScratch, shorthairSkinScratch, shorthairGuideLine);
}

void Razor::OnCreate() {
    GrabObjectBase::OnCreate();
    _razorSkelAnim = GetComponentInChildren<SkeletonAnimation>();
    SetTailParticle();
    // Skipped when ReadAhead has already chosen, so its choice is kept.
    if (!_furScratch) ChoosePatch();
    (PatientKind() == EAnimalKind::Persian ? persianBundle : shorthairBundle)->SetActive(true);
    _furScratch->onPaintComplete.Add(this, &Razor::CompleteRazor);
    InitScratch();
}

void Razor::ChoosePatch() {
    const bool persian = PatientKind() == EAnimalKind::Persian;
    _furScratch = persian ? persianScratch : shorthairScratch;
    _skinScratch = persian ? persianSkinScratch : shorthairSkinScratch;
    _guideLine = persian ? persianGuideLine : shorthairGuideLine;
    // Set along with the choice, so the texture is in place before ReadAhead or SketchInit uses
    // the surface.
    _furScratch->sketchTexture = Atlas::Load("Design/game01_skin")->Get(ForPatient("skin_b_skin_pus_{0}_{1}"));
}

void Razor::ReadAhead() {
    // May run before OnCreate, so it cannot count on the patch having been chosen.
    if (!_furScratch) ChoosePatch();
    _furScratch->ReadAhead();
    _skinScratch->ReadAhead();
}

void Razor::SetTailParticle() {
    // Parented to the brush point, so the shaved fur follows the blade.
    _furParticle = SpawnParticle(ForCoat(kShavedFur), brushPoint->Position(), brushPoint, kFurOrder)
                       .GetComponent<LoopParticleOnOff>();
}

void Razor::InitScratch() {
    for (const Ref<Scratch>& surface : {_furScratch, _skinScratch}) {
        surface->SketchInit();
        surface->SketchStart();
    }
    // Razor never makes this surface ready for touch; it is shared through the activity instead.
    CurrentActivity<SkinActivity>()->skinScratch = _skinScratch;
}

void Razor::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand();
    PlaySoundUnlessPlaying("skin_4_shaver");
    _smoothGuideBlink.Play();
    _razorSkelAnim->Loop("on");
    _furScratch->isTouchReady = true;
    PauseGuide();
}

void Razor::OnRelease() {
    GrabObjectBase::OnRelease();
    _smoothGuideBlink.Rewind();
    StopSound("skin_4_shaver");
    _razorSkelAnim->Loop("idle");
    // Matches the arming in OnPress, so the fur takes no strokes while the razor is down.
    _furScratch->isTouchReady = false;
    _furParticle->Off();
    PlayGuide();
}

void Razor::CompleteRazor() {
    _smoothGuideBlink.Rewind().Kill();
    _guideLine->SetActive(false);
    // The next step is bound to the fly-out as its callback instead of being called directly here.
    ObjectOut(kRight, {CurrentActivity<SkinActivity>(), &SkinActivity::ReadyToSkinGel});
    // The fur can be finished while the razor is still held, so the sound is stopped without
    // waiting for a release.
    StopSound("skin_4_shaver");
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_04_Razor
