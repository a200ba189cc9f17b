/*
 * Offers the gestures of the bone department in a fixed order, from ice to bandage, and lets
 * FirstOf choose. The whole list is built on each call, so the helpers give Watch when their
 * object is absent instead of reading through an empty reference.
 */
#include "Frame/Treatment.h"
#include "Scripts/13_Bone/01_Heat/IceBag.h"
#include "Scripts/13_Bone/01_Heat/LegIcing.h"
#include "Scripts/13_Bone/02_Surgery/01_SurgeryLight/LightingButton.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/FindMatchPoint.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/MatchBone.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/RotateBone.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/03_Bandage/RollBand.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/SurgeryBoneActivity.h"

namespace Playtest {
namespace {

using namespace _13_Bone;
using namespace _02_Surgery;
using namespace _02_SurgeryBone;
using namespace _02_MatchBone;

Gesture Scan() {
    const auto xray = Find<BoneXray>();
    return xray ? Drag("x-ray", xray->handleUserInput).To(Find<FindMatchPoint>()).Speed(3) : Watch();
}

Gesture SetPiece() {
    const auto piece = FindTouchable<MatchBone>();
    return piece ? Drag("set bone", piece).To(piece->matchCollider) : Watch();
}

// From one end of the piece, along an arc round its middle.
Gesture TurnPiece() {
    const auto piece = FindTouchable<RotateBone>();
    if (!piece) return Watch();
    std::vector<Vec2> arc;
    for (int step = 0; step <= 12; ++step) {
        // 13 points in steps of 10 degrees make a turn of 120, starting at the piece's present
        // rotation: a clockwise piece at 30 goes down to -90.
        const float angle = piece->Object().Rotation() + step * (piece->isClockWise ? -10 : 10);
        arc.push_back(piece->Position() + Rotated({0.9f, 0}, angle));
    }
    // The drag takes hold at the arc's first point and not at the piece, whose own spot would be
    // its middle.
    return Drag("turn bone", arc.front()).ByFinger().Along(arc).Speed(1.5f);
}

Gesture Bandage() {
    const auto roll = FindTouchable<_03_Bandage::RollBand>();
    // Keeping the roll's own y makes the pull level, towards x = 3.
    return roll ? Drag("bandage", roll).ByFinger().To(Vec2(3, roll->Position().y)).Speed(2.5f) : Watch();
}

Gesture PlayBone(const Errand&) {
    return FirstOf({
        Drag("ice", FindTouchable<_01_Heat::IceBag>()).To(Find<_01_Heat::LegIcing>()),
        Tap("lamps", FindTouchable<_01_SurgeryLight::LightingButton>()),
        Drag("mask", FindTouchable<_01_OxygenMask::OxygenMask>()).To(Named("muzzle")),
        Scan(),
        SetPiece(),
        TurnPiece(),
        Bandage(),
    });
}

REGISTER_PLAYER(PlayBone, "_bone");

}  // namespace
}  // namespace Playtest
