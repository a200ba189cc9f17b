/*
 * Drives the ring the player drags over the germs. It waits below the screen until the spawner
 * calls InitLaserPointer, which raises it, sways it and only then lets it be touched. While it is
 * held, contact with a germ is tested for full enclosure and ends in the germ's DieEvent. The
 * spawner calls EndVirus when the gauge is full; the ring then slides back down and the eye drops
 * begin.
 */
#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeLaserPointer.h"

#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeVirus.h"
#include "Scripts/10_Eye/02_InScope/InScopeActivity.h"
#include "Scripts/10_Eye/EyeParticles.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus {

REGISTER_COMPONENT(EyeLaserPointer);

void EyeLaserPointer::Describe(Fields<EyeLaserPointer>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(eyeLaser);
}

void EyeLaserPointer::OnCreate() {
    GrabObjectBase::OnCreate();
    SetActiveTouch(false);
    // Measured before the ring is moved down, so the beam has its natural length at the place
    // where the scene puts the ring.
    eyeLaser->betweenDistance = distance(Position(), eyeLaser->Position());
    endPos = {Position().x, -(RealSize().y + 4)};
    SetPosition(endPos);
    RefreshGrabInput(Object().Child(0).GetComponent<Renderer>());
}

void EyeLaserPointer::InitLaserPointer() {
    eyeLaser->LaserOn();
    Tweens::MoveY(this, kUpY, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        // Read after the rise, so both the sway and the later returns are centred on the raised
        // place.
        returnPos = Position();
        Sequence(this)
            .AppendCallback(this, [] { PlaySound("eye_5_medicine_guide"); })
            .Append(Tweens::MoveX(this, returnPos.x + 0.3f, 0.25f))
            .Append(Tweens::MoveX(this, returnPos.x - 0.3f, 0.25f))
            .Append(Tweens::MoveX(this, returnPos.x + 0.3f, 0.25f))
            .Append(Tweens::MoveX(this, returnPos.x, 0.25f))
            .OnComplete(this, [this] {
                SetActiveTouch(true);
                SetPointerGuide();
            });
    });
}

void EyeLaserPointer::SetPointerGuide() {
    pointerTouchGuide = UISetter::TweenShakeLoop(this, "eye_5_medicine_guide", 1, kEndless);
}

void EyeLaserPointer::OnPress() {
    GrabObjectBase::OnPress();
    PausePointerGuide();
    PlaySound("eye_6_target_drag");
}

void EyeLaserPointer::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("eye_6_target_drag");
    // After EndVirus the ring is on its way down, and a late release must not call it back up.
    if (bEnd) return;
    ReturnToPosition({this,
                      [this] {
                          SetActiveTouch(true);
                          PlayPointerGuide();
                      }},
                     true);
}

void EyeLaserPointer::OnContactStay(Collider& other) {
    if (bEnd || !grabInput->IsClicked) return;
    const Ref<EyeVirus> virus = other.GetComponent<EyeVirus>();
    if (!virus || !virus->CanBeHit()) return;
    const Rect ring = reactCollider2D->Bounds();
    const Rect germ = virus->virusCol2D->Bounds();
    // Both corners must be inside: a ring from 0 to 2 takes a germ from 0.5 to 1.5, but not one
    // from 1.5 to 2.1.
    if (ring.Contains(germ.min) && ring.Contains(germ.max)) virus->DieEvent();
}

void EyeLaserPointer::EndVirus() {
    // The flag goes up before anything else, so a second call does nothing, and contacts and
    // releases from here on are ignored.
    if (std::exchange(bEnd, true)) return;
    pointerTouchGuide.Kill();
    PlaySound("eye_6_particle");
    SpawnParticle(InScopeParticle::kHuntDone, {});
    PlaySound(ForPatient("eye_6_{0}_relax"));
    EndPress();
    SetActiveTouch(false);
    StopSound("eye_6_target_drag");
    Tweens::Move(this, endPos, 1).OnComplete(this, [this] {
        if (const auto activity = CurrentActivity<InScopeActivity>()) activity->StartEyeDrop();
        SetActive(false);
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus
