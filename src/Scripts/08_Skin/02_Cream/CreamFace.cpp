/*
 * Prepares the patient's face and its scratches, and gives the matching surfaces to the cream.
 * When a surface is fully painted, its cream sprite fades in, then fades out together with the
 * scratch. The last step tells the activity that the covering is done.
 */
#include "Scripts/08_Skin/02_Cream/CreamFace.h"

#include "Scripts/08_Skin/SkinActivity.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_02_Cream {

REGISTER_COMPONENT(CreamFace);

void CreamFace::Describe(Fields<CreamFace>& fields) { REQUIRED_FIELDS(popUpFace, persianCream, shorthairCream, cream); }

void CreamFace::OnCreate() {
    UISetter::InitializeSkeletonAnimation(popUpFace, ForPatient("{0}_{1}"));
    popUpFace->Loop("idle");
    cream->faceCreams = PatientKind() == EAnimalKind::Persian ? persianCream : shorthairCream;
    for (int i = 0; const Ref<Painting>& surface : cream->faceCreams) {
        surface->SetActive(true);
        // Index 1 is the scratch, and at() throws if a surface lacks it. Pushing in loop order
        // keeps hurtSr parallel to faceCreams.
        hurtSr.push_back(surface->Object().GetComponentsInChildren<SpriteRenderer>(true).at(1));
        surface->SketchInit();
        surface->SketchStart();
        // The index is captured by value, so each surface reports its own position.
        surface->onPaintCompleteStart.Add(this, [this, index = i++] { OnCompleteCream(index); });
    }
}

void CreamFace::ReadAhead() const {
    // Picks the list by itself instead of using cream->faceCreams, which is filled only in
    // OnCreate.
    for (const Ref<Painting>& surface : PatientKind() == EAnimalKind::Persian ? persianCream : shorthairCream) {
        surface->ReadAhead();
    }
}

void CreamFace::OnCompleteCream(int index) {
    cream->CreamClearCount(_clearCount);
    PlaySound("skin_2_particle");
    SpawnParticle(kCreamDone, FullCream(index)->Position(), FullCream(index));
    Tweens::Fade(FullCream(index), 1, 0.5f).OnComplete(this, [this, index] { DisappearHurt(index); });
}

void CreamFace::DisappearHurt(int index) {
    Tweens::Fade(hurtSr[index], 0, 1);
    Tweens::Fade(FullCream(index), 0, 1).OnComplete(this, [this] {
        // Fades can overlap: if the third ends after the fourth scratch was covered, the count is
        // already 4 for both. The exchange lets just the first of them end the step.
        if (_clearCount < Cream::kScratches || std::exchange(_creamEnd, true)) return;
        CurrentActivity<SkinActivity>()->EndCoverCream();
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_02_Cream
