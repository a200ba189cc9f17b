#include <numeric>

#include "Frame/Treatment.h"
#include "Scripts/09_Teeth/01_Breath/BreathCloud.h"
#include "Scripts/09_Teeth/01_Breath/SmellSpray.h"
#include "Scripts/09_Teeth/02_RemoveTartar/InsideTartarRemover.h"
#include "Scripts/09_Teeth/02_RemoveTartar/TartarBundle.h"
#include "Scripts/09_Teeth/02_RemoveTartar/TartarRemover.h"
#include "Scripts/09_Teeth/03_Water/MouthWater.h"
#include "Scripts/09_Teeth/03_Water/MouthWaterArea.h"
#include "Scripts/09_Teeth/03_Water/Suction.h"
#include "Scripts/09_Teeth/03_Water/TartarPiece.h"
#include "Scripts/09_Teeth/03_Water/WaterGun.h"
#include "Scripts/09_Teeth/04_Infection/InfectionGel.h"
#include "Scripts/09_Teeth/04_Infection/InfectionSwab.h"
#include "Scripts/09_Teeth/05_Virus/LaserGun.h"
#include "Scripts/09_Teeth/05_Virus/Virus.h"
#include "Scripts/09_Teeth/06_ToothBrush/ToothBrush.h"

namespace Playtest {
namespace {

using namespace _09_Teeth;

Gesture Spray() {
    const auto spray = Find<_01_Breath::SmellSpray>();
    const auto cloud = Find<_01_Breath::BreathCloud>([](auto& one) { return one.cloudSr->color.a > 0.9f; });
    if (!spray || !cloud) return Watch();
    return Aim("spray", spray, cloud->cloudSr).Stay(2.2f);
}

using _02_RemoveTartar::TartarBundle;

// Where the pieces of a group are that show and can still be ground off.
std::vector<Vec2> LivePieces(const TartarBundle& group) {
    std::vector<Vec2> pieces;
    for (int i = 0; i < group.Object().ChildCount(); ++i) {
        const GameObject& piece = group.Object().Child(i);
        const Ref<Collider> collider = piece.GetComponent<Collider>();
        if (collider && collider->IsRunning() && IsSeen(piece)) pieces.push_back(piece.Position());
    }
    return pieces;
}

Vec2 Middle(const std::vector<Vec2>& points) {
    return std::accumulate(points.begin(), points.end(), Vec2()) / float(points.size());
}

// The groups on the front of the teeth, or inside them in the mirror, that still have tartar to grind.
std::vector<Ref<TartarBundle>> Tartar(bool inside) {
    std::vector<Ref<TartarBundle>> groups;
    for (const Ref<TartarBundle>& group : FindAll<TartarBundle>()) {
        if ((group->particleOrder > kTartarOrder) == inside && !LivePieces(*group).empty()) groups.push_back(group);
    }
    return groups;
}

// The middle of what is left of a group, which moves on to the last pieces as the first come off.
Spot MiddleOf(Ref<TartarBundle> group) {
    return [group, last = std::make_shared<Vec2>(Middle(LivePieces(*group)))] {
        if (const auto pieces = group ? LivePieces(*group) : std::vector<Vec2>(); !pieces.empty())
            *last = Middle(pieces);
        return *last;
    };
}

// A child scrubs the drill over a clump of tartar, touching several of its pieces at once, and goes on along the teeth
// to the next clump, without letting go.
Gesture Scrub(const std::string& step, Ref<GrabObjectBase> drill, bool inside) {
    // Long enough for a clump whose pieces are all touched; a piece out of reach is come back for.
    constexpr float kSecondsPerPiece = 0.45f;
    constexpr Vec2 kScrub{0.3f, 0.12f};
    const auto groups = Tartar(inside);
    if (!drill || groups.empty()) return Watch();
    std::vector<Vec2> middles;
    for (const auto& group : groups) middles.push_back(Middle(LivePieces(*group)));
    Gesture scrub = Drag(step, drill).By(drill->reactCollider2D);
    for (const size_t next : NearestFirst(drill->reactCollider2D->Position(), middles)) {
        const auto& group = groups[next];
        scrub.To(MiddleOf(group)).Rub(kScrub, kSecondsPerPiece * float(LivePieces(*group).size()));
    }
    return scrub.Until([inside] { return Tartar(inside).empty(); });
}

Gesture Drill() {
    if (const auto drill = Find<_02_RemoveTartar::TartarRemover>()) return Scrub("drill", drill, false);
    return Scrub("drill inside", Find<_02_RemoveTartar::InsideTartarRemover>(), true);
}

Gesture Rinse() {
    const auto gun = Find<_03_Water::WaterGun>();
    const auto mouth = Find<_03_Water::MouthWaterArea>();
    if (!gun || !mouth || !FindLive<_03_Water::TartarPiece>()) return Watch();
    const Rect area = mouth->GetComponent<Collider>()->Bounds();
    return Drag("rinse", gun).By(gun->reactCollider2D).Over(area, 0.75f).Speed(3);
}

Gesture PlayTeeth(const Errand&) {
    return FirstOf({
        Spray(),
        Drill(),
        Rinse(),
        Aim("suck", Find<_03_Water::Suction>(), Find<_03_Water::MouthWater>()).Stay(2.4f),
        Aim("gel", Find<_04_Infection::InfectionSwab>(), FindLive<_04_Infection::InfectionGel>()).Stay(0.2f),
        Aim("zap", Find<_05_Virus::LaserGun>(), FindLive<_05_Virus::Virus>()),
        Stroke("brush", Find<_06_ToothBrush::ToothBrush>()),
    });
}

REGISTER_PLAYER(PlayTeeth, "_teeth");

}  // namespace
}  // namespace Playtest
