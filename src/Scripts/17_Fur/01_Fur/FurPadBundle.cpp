/*
 * Builds the stack of pads and hands them out from the top down. Pads start untouchable, and
 * OfferPad opens one at a time and makes it the hand's current tool. A covered sore leads back to
 * ReadyNextPad.
 */
#include "Scripts/17_Fur/01_Fur/FurPadBundle.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

REGISTER_COMPONENT(FurPadBundle);

void FurPadBundle::Describe(Fields<FurPadBundle>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(padPref);
}

void FurPadBundle::OnCreate() {
    GrabObjectBase::OnCreate();
    grabInput->useClick = grabInput->useDrag = false;
    SetActiveTouch(false);
    KillTouchGuide();
}

void FurPadBundle::OnFirstFrame() {
    _currPadIndex = _maxPadNum - 1;
    // Later pads lie higher and are drawn in front: pad 5 sits 0.75 above the base with sorting
    // order 26.
    for (int i = 0; i < _maxPadNum; ++i) {
        const Vec2 place = Position() + Vec2(0, static_cast<float>(i) * _padInterval);
        const Ref<FurPad> pad = padPref.Instantiate(place, this).GetComponent<FurPad>();
        pad->InitPad(this, kFirstOrder + i);
        _furPadList.push_back(pad);
    }
    OfferPad(_furPadList.back());
}

void FurPadBundle::OfferPad(Ref<FurPad> pad) {
    pad->SetActiveTouch(true);
    pad->PlayGuide();
    supportHand->ChangeCurrTool(pad);
}

void FurPadBundle::ReadyNextPad() {
    if (_currPadIndex <= 0) return;
    // The index drops before the lookup, so the first call goes from pad 5 to pad 4.
    const Ref<FurPad> pad = _furPadList.at(--_currPadIndex);
    OfferPad(pad);
    if (_currPadIndex == 0) pad->SetLastPad();
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
