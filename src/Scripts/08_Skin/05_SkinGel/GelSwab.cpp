/*
 * Holds the swab back until its linked object starts, then dabs each sore that it touches. A sore
 * reports back only when it has been cleared, and the fifth report sends the swab off and starts
 * the fur spray a second later.
 */
#include "Scripts/08_Skin/05_SkinGel/GelSwab.h"

#include "Scripts/08_Skin/05_SkinGel/HurtGel.h"
#include "Scripts/08_Skin/SkinActivity.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_05_SkinGel {

REGISTER_COMPONENT(GelSwab);

void GelSwab::Describe(Fields<GelSwab>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(swabSr);
}

void GelSwab::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(swabSr);
    linkObject->startLinkObjectEvent.Add(this, [this] { SetActiveTouch(true); });
}

void GelSwab::OnPress() {
    GrabObjectBase::OnPress();
    // Completing the link is what pauses the bottle's guide.
    if (!firstTouch) linkObject->completeLinkObjectEvent();
    TakeFromHand(60, swabSr, /*linear=*/true);
    PauseGuide();
}

void GelSwab::OnRelease() {
    GrabObjectBase::OnRelease();
    PlayGuide();
}

void GelSwab::OnContactBegin(Collider& other) {
    const Ref<HurtGel> sore = other.GetComponent<HurtGel>();
    if (!sore) return;
    PlaySound("skin_5_gel");
    sore->SpreadGel({this, &GelSwab::CountSore});
}

void GelSwab::CountSore() {
    // Counts cleared sores, not dabs: five sores take ten dabs, yet the count goes from 0 to 5.
    if (++_clearCount != kSores) return;
    ObjectOut(kRight);
    CommonUtil::DelayCallback(1, CurrentActivity<SkinActivity>(), &SkinActivity::ReadyToFurSpray);
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_05_SkinGel
