/*
 * Handles the injection as two drags. The first carries the whole syringe, and its release either
 * sticks it into a WoundPoint or gives it back to the hand. Once it is in, OnNeedleIn opens the
 * plunger to touch, and the stick methods follow the second drag until OnStickAtGoal. EndInjection
 * then sends the syringe off and calls for the plaster.
 */
#include "Scripts/99_Cure/Syringe.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/CommonUtil.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

REGISTER_COMPONENT(Syringe);

void Syringe::Describe(Fields<Syringe>& fields) {
    fields.Base<WithPlunger>();
    REQUIRED_FIELDS(syringeGuide, cureActingBundle);
    OPTIONAL_FIELDS(injectionGuideSoundKey, injectionSelect, injectionSound);
}

void Syringe::OnCreate() {
    WithPlunger::OnCreate();
    _syringeGuideSeq = UISetter::TweenSmoothBlinkLoop(syringeGuide).Pause();
}

void Syringe::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(-70, {this, [this] { cureActingBundle->FirstGrabAnimalReact(); }});
    PauseGuide();
    _syringeGuideSeq.Play();
    LeaveHand();
}

void Syringe::OnRelease() {
    GrabObjectBase::OnRelease();
    _syringeGuideSeq.Rewind();
    SetActiveTouch(false);
    // Looks under reactCollider2D and not under the syringe's own position, so that collider
    // decides what is hit.
    _woundPoint = DropTargetAt<WoundPoint>(reactCollider2D->Position());
    if (!_woundPoint) {
        supportHand->ReturnTool({this, &Syringe::PlayGuide});
        return;
    }
    _syringeGuideSeq.Kill();
    _woundPoint->StickSyringe(this, {this, &Syringe::OnNeedleIn});
}

void Syringe::OnNeedleIn() {
    // The hint plays through once before the plunger can be touched, and then loops until it is
    // grabbed.
    UISetter::SetDragGuideSeq(syringeStick, /*prevDelay=*/0.0f, /*loop=*/false).OnComplete(this, [this] {
        SetStickTouch(true);
        KeepHinting();
    });
}

void Syringe::KeepHinting() {
    _injectionGuide = UISetter::SetDragGuideSeq(syringeStick, /*initMove=*/false, /*loop=*/true, /*dirMinus=*/false,
                                                injectionGuideSoundKey);
}

void Syringe::GrabSyringeStick(UserInput& stick) {
    PlaySound(injectionSelect);
    WithPlunger::GrabSyringeStick(stick);
    // Rewound before it is killed, since a kill alone would leave the stick wherever the hint had
    // moved it.
    _injectionGuide.Rewind().Kill();
}

void Syringe::DragSyringeStick(UserInput& stick) {
    if (!_injectionParticle) {
        _injectionParticle =
            &cureActingBundle->CureSpawnParticleEffect(CureActingBundle::kSparkleParticle, _woundPoint->Position());
    }
    PlaySound(injectionSound);
    WithPlunger::DragSyringeStick(stick);
}

void Syringe::ReleaseSyringeStick(UserInput&) {
    if (!_injectionEnd) KeepHinting();
}

void Syringe::OnStickAtGoal() {
    cureActingBundle->InjectionEndAnimal();
    EndInjection();
}

void Syringe::EndInjection() {
    // From here on a release no longer starts the hint again.
    _injectionEnd = true;
    SetStickTouch(false);
    SetParent(cureActingBundle);
    // The callbacks run from the inside of the wound outwards: EndSyringe finishes, the syringe
    // leaves in direction {1, 0}, and half a second after that the plaster is called for.
    const Action bringPlaster{
        this, [this] { CommonUtil::DelayCallback(0.5f, this, [this] { cureActingBundle->ReadyToBanding(); }); }};
    _woundPoint->EndSyringe({this, [this, bringPlaster] { ObjectOut({1, 0}, bringPlaster); }});
}

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
