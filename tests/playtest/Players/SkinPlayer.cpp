/*
 * Plays the skin scenes: wiping, cream, the flea hunt, shaving, gel, fur spray, stitching and
 * gauze, with the shared cure at the end. PlaySkin builds the candidates anew on each call and
 * gives them to FirstOf in list order. Tools spread over an area use Stroke, those with a single
 * target use Aim.
 */
#include "CurePlayer.h"
#include "Frame/Treatment.h"
#include "Scripts/08_Skin/01_Clean/Tissue.h"
#include "Scripts/08_Skin/02_Cream/Cream.h"
#include "Scripts/08_Skin/03_Flea/FleaKiller.h"
#include "Scripts/08_Skin/03_Flea/JumpingFlea.h"
#include "Scripts/08_Skin/03_Flea/Magnifier.h"
#include "Scripts/08_Skin/03_Flea/ThreeFlea.h"
#include "Scripts/08_Skin/04_Razor/Razor.h"
#include "Scripts/08_Skin/05_SkinGel/GelSwab.h"
#include "Scripts/08_Skin/05_SkinGel/HurtGel.h"
#include "Scripts/08_Skin/06_FurSpray/FurSpray.h"
#include "Scripts/08_Skin/07_Pad/AttachPad.h"
#include "Scripts/08_Skin/07_Pad/Pad.h"
#include "Scripts/08_Skin/07_Pad/Thread.h"
#include "Scripts/Common/SpineReactCollider.h"

namespace Playtest {
namespace {

using namespace _08_Skin;

Gesture Wipe() {
    const auto tissue = Find<_01_Clean::Tissue>();
    if (const auto bin = FindLive<TrashBox>()) return Drag("bin", tissue).To(bin);
    const auto dust = FindLive<SpineReactCollider>();
    // The wipe also ends when a bin becomes live, so the next call can throw the tissue away
    // instead of rubbing on.
    const auto isDone = [dust] { return !IsLive(*dust) || FindLive<TrashBox>(); };
    return Aim("wipe", tissue, dust).Rub({0.5f, 0.3f}, 2).Until(isDone);
}

Gesture Stitch() {
    // Only a thread whose guide line is active is taken, which keeps the stitches in the order the
    // scene shows them.
    const auto thread = Find<_07_Pad::Thread>([](auto& one) { return one.guideLine->IsActive(); });
    // A stitch runs from the thread's first touch input to its second.
    return thread ? Drag("stitch", thread->touchInput[0]).To(thread->touchInput[1]).Speed(3) : Watch();
}

Gesture Smooth() {
    const auto gauze = Find<_07_Pad::AttachPad>();
    // The goal is reckoned from where the gauze lies now, three units to its right, and not from a
    // fixed place on the screen.
    return gauze ? Drag("smooth", gauze).To(gauze->Position() + Vec2(3, 0)).Speed(3) : Watch();
}

Gesture PlaySkin(const Errand& errand) {
    return FirstOf({
        Wipe(),
        Stroke("cream", Find<_02_Cream::Cream>()),
        Aim("search", Find<_03_Flea::Magnifier>(), Find<_03_Flea::ThreeFlea>()).Stay(0.5f),
        Aim("spray", Find<_03_Flea::FleaKiller>(), FindLive<_03_Flea::JumpingFlea>()).Stay(0.4f),
        Stroke("shave", Find<_04_Razor::Razor>()),
        Aim("gel", Find<_05_SkinGel::GelSwab>(), FindLive<_05_SkinGel::HurtGel>()).Stay(0.2f),
        Stroke("fur", Find<_06_FurSpray::FurSpray>()),
        Stitch(),
        Drag("gauze", Find<_07_Pad::Pad>()).To(Find<_07_Pad::AttachPad>()),
        Smooth(),
        PlayCure(errand),
    });
}

REGISTER_PLAYER(PlaySkin, "_skin");

}  // namespace
}  // namespace Playtest
