/*
 * Places an arm's elbow and limbs in each late update from where its shoulder and wrist bones
 * stand. OnLateUpdate finds the elbow in the object's own space, then LayLimb lays one bone along
 * each half.
 */
#include "Scripts/Common/XrayArmJoints.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {
namespace {

// As drawn.
constexpr float kLimbLength = 2.5f;
// A limb is at least this share of the reach, so the elbow never straightens.
constexpr float kLeastShare = 0.53f;

}  // namespace

REGISTER_COMPONENT(XrayArmJoints);

void XrayArmJoints::OnLateUpdate() {
    const Vec2 shoulder = Object().ToLocal(_arm->BonePosition("shoulder"));
    const Vec2 wrist = Object().ToLocal(_arm->BonePosition("wrist"));
    const float reach = distance(shoulder, wrist);
    const float limb = std::max(kLimbLength, reach * kLeastShare);
    // Half the reach and the bend are the legs of a right triangle whose hypotenuse is the limb. A
    // reach of 4 gives limb 2.5 and bend 1.5; a reach of 6 stretches the limb to 3.18. As the
    // share exceeds a half, the root is taken of a positive number.
    const float bend = std::sqrt(limb * limb - reach * reach / 4);
    const Vec2 elbow = (shoulder + wrist) / 2.0f + Rotated(Normalized(wrist - shoulder), 90) * bend;

    _arm->SetBonePosition("elbow", Object().ToWorld() * elbow);
    LayLimb("upper", shoulder, elbow);
    LayLimb("fore", elbow, wrist);
}

void XrayArmJoints::LayLimb(std::string_view bone, Vec2 from, Vec2 to) {
    _arm->SetBonePosition(bone, Object().ToWorld() * from);
    _arm->SetBoneRotation(bone, Degrees(std::atan2(to.y - from.y, to.x - from.x)));
    _arm->SetBoneScale(bone, {distance(from, to) / kLimbLength, 1});
}

}  // namespace Scripts::Common
