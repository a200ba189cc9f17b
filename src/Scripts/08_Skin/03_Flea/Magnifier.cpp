/*
 * Lets the magnifier be dragged until it touches the hidden fleas, then takes it out of the
 * player's control. ThreeFlea pulls the lens into position and calls back, after which the lens
 * flies out and the activity goes on to catching fleas.
 */
#include "Scripts/08_Skin/03_Flea/Magnifier.h"

#include "Scripts/08_Skin/03_Flea/ThreeFlea.h"
#include "Scripts/08_Skin/SkinActivity.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea {

REGISTER_COMPONENT(Magnifier);

void Magnifier::Describe(Fields<Magnifier>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(magnifierSr);
}

void Magnifier::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(magnifierSr);
}

void Magnifier::OnPress() {
    GrabObjectBase::OnPress();
    // The flag is read before TakeFromHand, while it still tells whether this is the first touch.
    if (!firstTouch) PlaySound("skin_3_bugs");
    TakeFromHand(60, magnifierSr);
    PauseGuide();
}

void Magnifier::OnRelease() {
    GrabObjectBase::OnRelease();
    if (!_bReach) PlayGuide();
}

void Magnifier::OnContactBegin(Collider& other) {
    const Ref<ThreeFlea> fleas = other.GetComponent<ThreeFlea>();
    if (!fleas) return;
    if (const Ref<SourceObject> skitter = SoundManager::Instance().GetEffectByKey("skin_3_bugs"))
        skitter->Source().Stop();
    StopSound("skin_3_bugs");
    PlaySound("narr_vet_16_01");
    PlaySound("skin_3_lens_stick");
    // Set before EndPress, so a release that follows does not bring the guide back.
    _bReach = true;
    EndPress();
    SetActiveTouch(false);
    SpawnParticle(kSnap, fleas->Position());
    fleas->ReachMagnifier(this, {this, [this, fleas] { FlyOut(fleas); }});
}

void Magnifier::FlyOut(ObjectRef fleas) {
    // The lens is by now a child of the fleas, so hiding them before it has flown out would hide
    // it as well.
    ObjectOut(kRight).OnComplete(this, [fleas] {
        fleas->SetActive(false);
        CurrentActivity<SkinActivity>()->ReadyCatchFlea();
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea
