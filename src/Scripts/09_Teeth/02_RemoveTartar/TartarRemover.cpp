/*
 * Drills the tartar off the front of the teeth, then hands over to the stage inside the mouth.
 * While the drill is held, contact steps go to the touched TartarBundle, which calls CountPiece
 * for each piece that comes off. After the last piece the drill leaves, and the activity goes on
 * once it is out. OnUpdate turns the drill to suit the jaw that it is over.
 */
#include "Scripts/09_Teeth/02_RemoveTartar/TartarRemover.h"

#include "Scripts/09_Teeth/02_RemoveTartar/TartarBundle.h"
#include "Scripts/09_Teeth/TeethActivity.h"
#include "Scripts/09_Teeth/TouchedThing.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_02_RemoveTartar {

REGISTER_COMPONENT(TartarRemover);

void TartarRemover::Describe(Fields<TartarRemover>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(removerSkelAnim);
}

void TartarRemover::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(removerSkelAnim);
}

void TartarRemover::OnUpdate() {
    // Depends on firstTouch and not on the press, so the drill also keeps its tilt up to date
    // while it is let go. With endObject set, the turning stops.
    if (firstTouch && !endObject)
        TurnToJaw(Position(), _removePos, _rotateTween, removerSkelAnim, kUpAngle, kDownAngle);
}

void TartarRemover::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(kUpAngle,
                    {this,
                     [this] {
                         // The collider goes off in this first action and comes on again in the
                         // second, together with the new grab input.
                         if (reactCollider2D) reactCollider2D->SetEnabled(false);
                         LeaveHand();
                     }},
                    {this, [this] {
                         if (reactCollider2D) reactCollider2D->SetEnabled(true);
                         RefreshGrabInput(removerSkelAnim);
                     }});
    PlaySound("tooth_2_drill");
    PauseGuide();
    removerSkelAnim->Loop("on");
}

void TartarRemover::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("tooth_2_drill");
    PlayGuide();
    removerSkelAnim->Loop("idle");
}

void TartarRemover::OnContactStay(Collider& other) {
    if (!grabInput->IsClicked || endObject) return;
    // The true makes the piece vanish on the spot with an extra burst of particles, where the
    // inside drill lets it fall.
    if (const Ref<TartarBundle> tartar = TouchedThing<TartarBundle>(other))
        tartar->StackRemoveTartar({this, &TartarRemover::CountPiece}, true);
}

void TartarRemover::CountPiece() {
    // Counts 1 to 23 return here; 24 is the first to pass.
    if (++_removeCount <= kPieces - 1) return;
    // The finger may still be down at the last piece, so the sound and the animation do not wait
    // for OnRelease.
    StopSound("tooth_2_drill");
    removerSkelAnim->Loop("idle");
    ObjectOut(kRight, {this, [] { CurrentActivity<TeethActivity>()->StartMouthInside(); }});
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_02_RemoveTartar
