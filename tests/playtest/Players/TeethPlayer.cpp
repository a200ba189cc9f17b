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

// The next piece of tartar of the front of the teeth, or of their inside in the mirror.
Spot NextTartar(bool inside) {
    const auto bundle = Find<_02_RemoveTartar::TartarBundle>([inside](auto& one) {
        const Ref<GameObject> piece = one.CurrentPiece();
        const Ref<Collider> collider = piece ? piece->template GetComponent<Collider>() : nullptr;
        return collider && collider->IsRunning() && (one.particleOrder > kTartarOrder) == inside;
    });
    return bundle ? Spot(bundle->CurrentPiece()) : Spot();
}

Gesture Drill() {
    if (const auto drill = Find<_02_RemoveTartar::TartarRemover>())
        return Aim("drill", drill, NextTartar(false)).Stay(0.8f);
    return Aim("drill inside", Find<_02_RemoveTartar::InsideTartarRemover>(), NextTartar(true)).Stay(0.8f);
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
