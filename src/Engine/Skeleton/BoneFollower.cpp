/*
 * Keeps an object on a skeleton's bone: OnLoaded settles the skeleton and checks the bone's name,
 * OnEnable registers with that skeleton, and Follow turns the bone's place into the object's local
 * position, rotation and scale.
 */
#include "Engine/Skeleton/BoneFollower.h"

#include "Engine/Content/Fields.h"
#include "Engine/Skeleton/RigData.h"
#include "Engine/Skeleton/SkeletonAnimation.h"

namespace Engine {

REGISTER_COMPONENT(BoneFollower);

void BoneFollower::Describe(Fields<BoneFollower>& fields) {
    fields.Optional("skeleton", &BoneFollower::skeleton)
        .Required("boneName", &BoneFollower::boneName)
        .Optional("followRotation", &BoneFollower::followRotation)
        .Optional("followScale", &BoneFollower::followScale);
}

void BoneFollower::OnLoaded() {
    // The search starts at the parent, so a skeleton on this same object has to be named.
    if (!skeleton && Object().Parent()) skeleton = Object().Parent()->GetComponentInParent<SkeletonAnimation>();
    if (!skeleton) throw std::runtime_error("needs \"skeleton\"");
    if (skeleton->rig && skeleton->rig->GetRig().FindBone(boneName) == Rig::kNone) {
        throw std::runtime_error(fmt::format("{} has no bone \"{}\"", skeleton->rig->Path(), boneName));
    }
}

void BoneFollower::OnEnable() { skeleton->AddFollower(*this); }

void BoneFollower::Follow(const Affine& bone) {
    GameObject& object = Object();
    Affine place = bone;
    // A child needs no inverse, which a skeleton scaled to nothing would not have.
    if (const GameObject* parent = object.Parent(); parent != &skeleton->Object()) {
        place = (parent ? parent->ToWorld().Inverse() : Affine()) * skeleton->Object().ToWorld() * bone;
    }
    object.SetLocalPosition(place.origin);
    // Rotation and height come from the y axis alone. The width is the determinant over the
    // height, which keeps the sign of a flip: scales of -2 and 3 give -6 / 3 = -2. At height 0 the
    // old rotation stays.
    const float height = length(place.y);
    if (followRotation && height > 0) object.SetLocalRotation(Degrees(std::atan2(-place.y.x, place.y.y)));
    if (followScale) object.SetLocalScale({height > 0 ? place.Determinant() / height : 0, height});
}

}  // namespace Engine
