/*
 * Lets the plaster be dragged onto the wound: a press blinks the guide, and a release looks for a
 * WoundPoint under the plaster. On a hit the wound point takes over and the plaster is hidden; on
 * a miss the hand takes it back and the touch guide plays again.
 */
#include "Scripts/99_Cure/Band.h"

#include "Engine/Content/Fields.h"
#include "Scripts/99_Cure/WoundPoint.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

REGISTER_COMPONENT(Band);

void Band::Describe(Fields<Band>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(bandGuide);
    OPTIONAL_FIELDS(stickSoundKey);
}

void Band::OnCreate() {
    GrabObjectBase::OnCreate();
    _bandGuideSeq = UISetter::TweenSmoothBlinkLoop(bandGuide).Pause();
}

void Band::OnPress() {
    GrabObjectBase::OnPress();
    LeaveHand();
    PauseGuide();
    _bandGuideSeq.Play();
}

void Band::OnRelease() {
    GrabObjectBase::OnRelease();
    _bandGuideSeq.Rewind();
    SetActiveTouch(false);
    const Ref<WoundPoint> woundPoint = DropTargetAt<WoundPoint>(Position());
    if (!woundPoint) {
        supportHand->ReturnTool({this, &Band::PlayGuide});
        return;
    }
    // Killed only on a hit; after a miss the rewound blink is needed for the next press.
    _bandGuideSeq.Kill();
    PlaySound(stickSoundKey);
    woundPoint->BandToWoundPoint();
    SetActive(false);
}

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
