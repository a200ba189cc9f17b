#include "Frame/Treatment.h"
#include "Scripts/11_Stomach/01_Check/StomachStethoScope.h"
#include "Scripts/11_Stomach/03_Stomach/StomachActivity.h"
#include "Scripts/11_Stomach/04_StomachCure/StomachCureActivity.h"
#include "Scripts/11_Stomach/05_Intestine/PillController.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/FindMatchPoint.h"
#include "Scripts/96_StomachSticker/StomachFood.h"

namespace Playtest {
namespace {

using namespace _11_Stomach;

// The trouble shows once the screen has lit up; until then, towards the tummy.
Gesture Scan() {
    const auto xray = Find<_03_Stomach::StomachXray>();
    if (!xray) return Watch();
    using _13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone::FindMatchPoint;
    if (const auto trouble = Find<FindMatchPoint>()) return Drag("x-ray", xray->handleUserInput).To(trouble).Speed(3);
    return Drag("x-ray", xray->handleUserInput).To(Vec2(0.3f, 0)).Speed(3);
}

Gesture Suck() {
    const auto hose = FindTouchable<_04_StomachCure::StomachSuctionHose>();
    const auto thing = FindLive<_04_StomachCure::SuctionStuff>();
    return hose && thing ? Drag("suck", hose).By(hose->reactCollider2D).To(thing) : Watch();
}

// Along the tube, a little ahead of the pill, as fast as it goes.
Gesture SteerPill() {
    const auto pill = Find<_05_Intestine::PillController>();
    if (!pill || !pill->IsReady() || !CanTouch(pill->GetComponent<UserInput>())) return Watch();
    std::vector<Vec2> ahead;
    for (float t = pill->PathT(); t <= 1.0f; t += 0.02f) ahead.push_back(pill->bezierCurve->PointAt(t, 500));
    ahead.push_back(pill->bezierCurve->PointAt(1, 500));
    // Pressed at its own place, and named so, for it stays wherever a drag leaves it.
    return Drag("pill", Spot::OriginOf(pill)).ByFinger().Along(ahead).Speed(3);
}

Gesture PlayStomach(const Errand&) {
    return FirstOf({
        Tap("stethoscope", FindTouchable<_01_Check::StomachStethoScope>()),
        Listen(),
        Drag("mask", FindTouchable<_03_Stomach::StomachOxygenMask>()).To(Named("muzzle")),
        Scan(),
        Suck(),
        Stroke("wash", FindTouchable<_04_StomachCure::StomachWaterHose>()),
        SteerPill(),
    });
}

REGISTER_PLAYER(PlayStomach, "_stomach");

// A good food that can be taken now, to the mouth.
Gesture Feed() {
    const auto food = Find<_96_StomachSticker::StomachFood>([](_96_StomachSticker::StomachFood& found) {
        const std::string word = found.FoodWord();
        return CanTouch(found) && word != "choco" && word != "grape" && word != "onion" && word != "candy";
    });
    return food ? Drag("feed", food->GetComponent<UserInput>()).To(Named("mouth")) : Watch();
}

Gesture PlayFeeding(const Errand&) { return Feed(); }

REGISTER_PLAYER(PlayFeeding, "96.StomachSticker");

}  // namespace
}  // namespace Playtest
