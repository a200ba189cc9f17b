/*
 * Shows the guide when its start event fires, takes binned tissues back, and answers a touch with
 * a scale tween that Tissue waits on.
 */
#include "Scripts/08_Skin/01_Clean/TissueCase.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_01_Clean {

REGISTER_COMPONENT(TissueCase);

void TissueCase::Describe(Fields<TissueCase>& fields) {
    fields.Base<LinkObjectBase>();
    REQUIRED_FIELDS(tissuePos);
}

void TissueCase::OnCreate() {
    LinkObjectBase::OnCreate();
    startLinkObjectEvent.Add(this, &TissueCase::PlayGuide);
}

void TissueCase::ReturnTissue(ObjectRef tissue) {
    tissue->SetParent(tissuePos);
    // Clears the offset left over from the bin, so the tissue sits exactly at tissuePos.
    tissue->SetLocalPosition({});
}

Tween TissueCase::TouchScaleEvent() {
    PauseGuide();
    return UISetter::ReleaseScaleEvent(this);
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_01_Clean
