/*
 * Dabs the sore spots of one infection after another with the same swab. A contact while it is
 * held starts the spot's gel routine, whose callback counts the spots that are cured. When the
 * count is full the swab leaves, is put back as it was at the start, and the activity gets the
 * index of the next infection.
 */
#include "Scripts/09_Teeth/04_Infection/InfectionSwab.h"

#include "Scripts/09_Teeth/04_Infection/InfectionGel.h"
#include "Scripts/09_Teeth/TeethActivity.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection {

REGISTER_COMPONENT(InfectionSwab);

void InfectionSwab::Describe(Fields<InfectionSwab>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(swabSr);
}

void InfectionSwab::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(swabSr);
    linkObject->startLinkObjectEvent.Add(this, [this] {
        // The pose is stored as the link starts, before a press can take the swab away, so that
        // ResetSwab can restore it.
        _initLocalPos = LocalPosition();
        _initSwabLocalRotation = swabSr->Object().LocalRotation();
        SetActiveTouch(true);
    });
}

void InfectionSwab::OnPress() {
    GrabObjectBase::OnPress();
    constexpr float kHeldAngle = 60;
    FirstTouchEvent(kHeldAngle,
                    {this,
                     [this] {
                         if (reactCollider2D) reactCollider2D->SetEnabled(false);
                         // Tells the listeners of the link that the swab is taken; an
                         // InfectionBottle pauses its guide on this event.
                         linkObject->completeLinkObjectEvent();
                         LeaveHand(/*linear=*/true);
                     }},
                    {this, [this] {
                         // The finger may have been lifted by the time this second action runs, so
                         // the collider comes on only if the swab is still held.
                         if (reactCollider2D) reactCollider2D->SetEnabled(grabInput->IsClicked);
                         RefreshGrabInput(swabSr);
                     }});
    PauseGuide();
}

void InfectionSwab::OnRelease() {
    GrabObjectBase::OnRelease();
    ResetGuide();
}

void InfectionSwab::OnContactBegin(Collider& other) {
    if (!grabInput->IsClicked || endObject) return;
    const Ref<Rigidbody> body = other.Body();
    // A collider that belongs to a body is looked up through that body, any other on its own.
    const Ref<InfectionGel> spot = body ? body->GetComponent<InfectionGel>() : other.GetComponent<InfectionGel>();
    if (!spot) return;
    PlaySound("tooth_6_swap");
    spot->StartRoutine(spot->CSpreadGel({this, &InfectionSwab::CountSpot}));
}

void InfectionSwab::CountSpot() {
    // A spot calls back after its second dab only, so this counts cured spots and not dabs.
    if (++clearCount != kEndCount) return;
    clearCount = 0;
    PauseGuide();
    ObjectOut(kRight, {this, [this] {
                           // The swab is reset out of sight and before the activity hears of it,
                           // so the next infection finds it ready to be taken.
                           ResetSwab();
                           ++infectionIndex;
                           CurrentActivity<TeethActivity>()->CureNextInfection(infectionIndex);
                       }});
}

void InfectionSwab::ResetSwab() {
    // The parent comes first, because the stored position is local to it.
    Object().SetParent(linkObject, /*keepWorldPose=*/false);
    SetLocalPosition(_initLocalPos);
    swabSr->Object().SetLocalRotation(_initSwabLocalRotation);
    endObject = false;
    // Makes the next press count as a first touch again, so that the swab is taken out in the same
    // way for each infection.
    firstTouch = false;
    RefreshGrabInput(swabSr);
    SetActiveTouch(true);
    // Off while the swab waits to be taken; the second action in OnPress switches it on again.
    if (reactCollider2D) reactCollider2D->SetEnabled(false);
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection
