/*
 * Chooses the next gesture for the ear scenes from what the scene holds at the moment of the call.
 * The helpers look up a tool and its target and answer Watch() when one is missing, and PlayEar
 * hands their results to FirstOf as an ordered list. Nothing is remembered here between calls, so
 * progress shows only in the scene: a pincette that holds something, a bin that is live, a germ
 * that can be touched. The errand is passed on to PlayCure alone.
 */
#include "CurePlayer.h"
#include "Frame/Treatment.h"
#include "Scripts/14_Ear/01_CleanEar/01_RemoveForeign/RemoverPincette.h"
#include "Scripts/14_Ear/01_CleanEar/02_EarRazor/EarFur.h"
#include "Scripts/14_Ear/01_CleanEar/02_EarRazor/EarRazor.h"
#include "Scripts/14_Ear/01_CleanEar/03_RemoveTick/EarTick.h"
#include "Scripts/14_Ear/01_CleanEar/03_RemoveTick/TickKiller.h"
#include "Scripts/14_Ear/01_CleanEar/04_EarCleaner/EarCleaner.h"
#include "Scripts/14_Ear/01_CleanEar/04_EarCleaner/EarGel.h"
#include "Scripts/14_Ear/01_CleanEar/05_EarCotton/EarCotton.h"
#include "Scripts/14_Ear/01_CleanEar/06_OtoScope/OtoScope.h"
#include "Scripts/14_Ear/01_CleanEar/06_OtoScope/OtoScopeGuideLine.h"
#include "Scripts/14_Ear/02_EarBacteria/EarBacteria.h"
#include "Scripts/14_Ear/02_EarBacteria/EarBacteriaFinder.h"

namespace Playtest {
namespace {

using namespace _14_Ear::_01_CleanEar;
using namespace _14_Ear::_02_EarBacteria;

// A leaf still in the ear: the pincette picks it by its tag.
Ref<CircleCollider> FindLeaf() {
    // The tag alone is not enough: a tagged collider that is not running is passed over, so the
    // pincette is not sent to it.
    return Find<CircleCollider>([](CircleCollider& leaf) { return leaf.HasTag("Finish") && leaf.IsRunning(); });
}

// A leaf takes two gestures, planned on separate calls. An empty pincette is aimed at a leaf; once
// IsHolding() is true, the same helper drags it to the bin by its reactCollider2D, or waits while
// no bin is live.
Gesture PickLeaf() {
    const auto pincette = FindTouchable<_01_RemoveForeign::RemoverPincette>();
    if (!pincette) return Watch();
    if (pincette->IsHolding()) {
        const auto bin = FindLive<TrashBox>();
        return bin ? Drag("bin leaf", pincette).By(pincette->reactCollider2D).To(bin) : Watch();
    }
    const auto leaf = FindLeaf();
    return leaf ? Aim("leaf", pincette, leaf) : Watch();
}

// Over the tuft and off again, so that each pass is a cut.
Gesture Shave() {
    const auto razor = FindTouchable<_02_EarRazor::EarRazor>();
    const auto fur = FindLive<_02_EarRazor::EarFur>();
    if (!razor || !fur) return Watch();
    return Aim("shave", razor, fur).Rub({2.2f, 0.2f}, 4).Until([fur] { return !IsLive(*fur); });
}

Gesture Spray() {
    const auto can = FindTouchable<_03_RemoveTick::TickKiller>();
    const auto tick = Find<_03_RemoveTick::EarTick>([](auto& one) { return !one.IsDie(); });
    return can && tick ? Aim("spray", can, tick).Stay(1.4f) : Watch();
}

// The bin is looked for before the gel, so while one is live the cotton goes there and no more
// wiping is planned.
Gesture Wipe() {
    const auto cotton = FindTouchable<_05_EarCotton::EarCotton>();
    if (!cotton) return Watch();
    if (const auto bin = FindLive<TrashBox>()) return Drag("bin cotton", cotton).To(bin);
    const auto gel = FindLive<_04_EarCleaner::EarGel>();
    return gel ? Aim("wipe", cotton, gel).Rub({0.3f, 0.2f}, 2).Until([gel] { return !IsLive(*gel); }) : Watch();
}

Gesture Scope() {
    const auto scope = FindTouchable<_06_OtoScope::OtoScope>();
    const auto target = Find<_06_OtoScope::OtoScopeGuideLine>();
    if (!scope || !target) return Watch();
    // The aim is the origin of the guide line's first child, not the guide line itself, so the
    // order of its children matters here.
    const ObjectRef point(&target->Object().Child(0));
    return Aim("otoscope", scope, Spot::OriginOf(point));
}

// The finger goes down beside the lens and leads it to a germ, which can then be tapped.
Gesture Look() {
    const auto lens = Find<EarBacteriaFinder>([](auto& one) { return one.CanMove(); });
    const auto germ = Find<EarBacteria>([](auto& one) { return !one.IsDie(); });
    if (!lens || !germ) return Watch();
    // The lens is led to the germ's third child. The drag may end before its stay is over, as soon
    // as the germ is gone or can be touched, and PlayEar then finds it for the tap.
    const Ref<GameObject> body(&germ->Object().Child(2));
    return Drag("look", lens->Position() + Vec2(0.3f, 0.3f))
        .ByFinger()
        .To(Spot::OriginOf(body))
        .Stay(1.5f)
        .Until([germ] { return !germ || CanTouch(germ); });
}

// The whole list is built before FirstOf is entered, so all the helpers run on each call and must
// cope with a scene that lacks their tool.
Gesture PlayEar(const Errand& errand) {
    return FirstOf({
        PickLeaf(),
        Shave(),
        Spray(),
        Aim("gel", FindTouchable<_04_EarCleaner::EarCleaner>(), FindLive<_04_EarCleaner::EarGel>()),
        Wipe(),
        Scope(),
        Tap("germ", FindTouchable<EarBacteria>()),
        Look(),
        PlayCure(errand),
    });
}

REGISTER_PLAYER(PlayEar, "_ear");

}  // namespace
}  // namespace Playtest
