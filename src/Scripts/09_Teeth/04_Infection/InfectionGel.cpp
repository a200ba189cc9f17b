/*
 * Treats a sore spot in two dabs, told apart by swabCount. Each dab is a routine that shrinks the
 * spot, and the second also fades it out and reports back through the callback.
 */
#include "Scripts/09_Teeth/04_Infection/InfectionGel.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection {

REGISTER_COMPONENT(InfectionGel);

void InfectionGel::OnCreate() {
    // The gel has to be the first child of the spot.
    gelObject = Object().Child(0);
    gelSr = gelObject->GetComponent<SpriteRenderer>();
    infectionSr = GetComponent<SpriteRenderer>();
    infectionRigid = GetComponent<Rigidbody>();
}

Routine InfectionGel::CSpreadGel(Action endCallback) {
    // With its body out of the simulation, the spot takes no new dab while this one plays. The
    // first dab switches the body on again at its end; the second leaves it off.
    infectionRigid->SetSimulated(false);
    SpawnParticle(kGelDab, gelObject->Position(), {}, particleOrder);
    if (swabCount == 0) {
        swabCount = 1;
        co_await Tweens::Scale(gelObject, 1, 0.3f);
        PlaySound("tooth_6_swap_wound_01");
        co_await Tweens::Scale(this, Vec2(1, 0.7f), 1);
        infectionRigid->SetSimulated(true);
        co_return;
    }
    PlaySound("tooth_6_swap_wound_02");
    co_await Tweens::Scale(this, Vec2(0.7f, 0.5f), 1);
    PlaySound("tooth_6_particle");
    SpawnParticle(kSoreGone, gelObject->Position(), gelObject, particleOrder);
    constexpr float kFadeSeconds = 0.5f;
    // Not awaited, so that gel and sore fade side by side over the same 0.5 s before the callback
    // runs.
    Tweens::Fade(gelSr, 0, kFadeSeconds);
    co_await Tweens::Fade(infectionSr, 0, kFadeSeconds);
    endCallback();
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection
