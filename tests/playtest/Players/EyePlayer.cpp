/*
 * Plays the eye scenes: wiping crust, moving the microscope, the treatments inside the scope, and
 * the tear pads. On each call PlayEye asks all the helpers and gives their answers to FirstOf in
 * list order. A helper recognises its turn by finding its tool and something still untreated, and
 * otherwise answers Watch(). Gestures that rub or wait on a target mostly carry an Until test, so
 * they can stop once that target is dealt with.
 */
#include "CurePlayer.h"
#include "Frame/Treatment.h"
#include "Scripts/10_Eye/01_EyeCleanPad/EyeCleanPad.h"
#include "Scripts/10_Eye/01_EyeCleanPad/MicroScope.h"
#include "Scripts/10_Eye/02_InScope/01_ScopeDial/ScopeDial.h"
#include "Scripts/10_Eye/02_InScope/02_RemoveForeign/EyeForeign.h"
#include "Scripts/10_Eye/02_InScope/02_RemoveForeign/RemoveSwab.h"
#include "Scripts/10_Eye/02_InScope/03_SpreadGel/EyeInfection.h"
#include "Scripts/10_Eye/02_InScope/03_SpreadGel/EyePincette.h"
#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeLaserPointer.h"
#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeVirus.h"
#include "Scripts/10_Eye/02_InScope/05_EyeDrop/EyeDrop.h"
#include "Scripts/10_Eye/03_EyeClean/TearMark.h"
#include "Scripts/10_Eye/03_EyeClean/TearPad.h"
#include "Scripts/Common/SpineReactCollider.h"

namespace Playtest {
namespace {

using namespace _10_Eye;

Gesture Wipe() {
    const auto pad = Find<_01_EyeCleanPad::EyeCleanPad>();
    if (!pad) return Watch();
    // Once a bin is live the pad is thrown away, even if some crust could still be found.
    if (const auto bin = FindLive<TrashBox>()) return Drag("bin pad", pad).To(bin);
    const auto crust = FindLive<SpineReactCollider>();
    if (!crust) return Watch();
    // The crust may be gone by the time this is asked, so the reference is tested before it is
    // dereferenced.
    const auto isDone = [crust] { return !crust || !IsLive(*crust); };
    return Aim("wipe", pad, crust).Rub({0.4f, 0.25f}, 2).Until(isDone);
}

Gesture PushScope() {
    const auto scope = FindTouchable<_01_EyeCleanPad::MicroScope>();
    if (!scope) return Watch();
    // Only x is fixed, at 4.5; the height is the scope's own.
    return Drag("push scope", scope->scopeBodyInput).To(Vec2(4.5f, scope->Position().y)).Speed(3);
}

Gesture Focus() {
    const auto dial = Find<_02_InScope::_01_ScopeDial::ScopeDial>();
    // The dial can still be found after it has been set, so endDial is what stops the turning from
    // being planned again.
    if (!dial || dial->endDial) return Watch();
    // Start and goal are both the dial, so the movement comes from the circle and not from the
    // distance.
    return Drag("focus", dial->dialInput).To(dial->dialInput).Circle(0.7f, -1.6f);
}

Gesture Swab() {
    const auto swab = Find<_02_InScope::_02_RemoveForeign::RemoveSwab>();
    const auto speck = Find<_02_InScope::_02_RemoveForeign::EyeForeign>([](auto& one) { return one.IsStuck(); });
    if (!swab || !speck) return Watch();
    return Aim("swab", swab, speck->bodyCollider2D).Rub({0.3f, 0.2f}, 1).Until([speck] {
        return !speck || !speck->IsStuck();
    });
}

Gesture Gel() {
    const auto pincette = Find<_02_InScope::_03_SpreadGel::EyePincette>();
    const auto wound = Find<_02_InScope::_03_SpreadGel::EyeInfection>([](auto& one) { return !one.IsTreated(); });
    if (!pincette || !wound) return Watch();
    return Aim("gel", pincette, wound).Stay(2.2f);
}

Gesture Zap() {
    const auto pointer = Find<_02_InScope::_04_RemoveEyeVirus::EyeLaserPointer>();
    const auto germ = Find<_02_InScope::_04_RemoveEyeVirus::EyeVirus>([](auto& one) { return one.CanBeHit(); });
    if (!pointer || !germ) return Watch();
    // CanBeHit() both picks the germ and ends the stay, so the pointer does not linger on one that
    // has stopped being open to a hit.
    return Aim("zap", pointer, germ->virusCol2D).Stay(2).Until([germ] { return !germ || !germ->CanBeHit(); });
}

Gesture Drops() {
    const auto dropper = FindTouchable<_02_InScope::_05_EyeDrop::EyeDrop>();
    if (!dropper) return Watch();
    // The count decides between two gestures: above zero the dropper is tapped where it is,
    // otherwise it is first carried to its dropArea.
    if (dropper->dropCount > 0) return Tap("drop", dropper);
    return Aim("dropper", dropper, dropper->dropArea);
}

Gesture TearPads() {
    // A mark that can be touched is cleared into the bin before another pad is laid. Marks that
    // already have a pad are left out below, so a second pad is not dragged onto them.
    if (const auto dirty = FindTouchable<_03_EyeClean::TearMark>())
        return Drag("bin tear pad", dirty).To(Find<TrashBox>());
    const auto pad = Find<_03_EyeClean::TearPad>();
    const auto mark = Find<_03_EyeClean::TearMark>([](auto& one) { return !one.HasPad(); });
    if (!pad || !mark) return Watch();
    return Drag("tear pad", pad).To(mark);
}

Gesture PlayEye(const Errand& errand) {
    return FirstOf({Wipe(), PushScope(), Focus(), Swab(), Gel(), Zap(), Drops(), TearPads(), PlayCure(errand)});
}

REGISTER_PLAYER(PlayEye, "_eye");

}  // namespace
}  // namespace Playtest
