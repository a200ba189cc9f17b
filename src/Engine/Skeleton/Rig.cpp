/*
 * Looks up a rig's parts by name and works on poses, flat arrays that hold kBoneValues numbers for
 * each bone and then kSlotValues for each slot. Blend moves one pose towards another, PlaceBones
 * turns the bone numbers into transforms, and SlotColor reads the slot numbers.
 */
#include "Engine/Skeleton/Rig.h"

namespace Engine {
namespace {

template <class Item>
int IndexByName(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? Rig::kNone : static_cast<int>(found - items.begin());
}

}  // namespace

int Rig::FindBone(std::string_view name) const { return IndexByName(bones, name); }
int Rig::FindSlot(std::string_view name) const { return IndexByName(slots, name); }
int Rig::FindSkin(std::string_view name) const { return name.empty() ? 0 : IndexByName(skins, name); }
int Rig::FindAttachment(int slot, std::string_view name) const { return IndexByName(slots[slot].attachments, name); }

const RigAnimation* Rig::FindAnimation(std::string_view name) const {
    for (const auto& [written, animation] : animations) {
        if (written == name) return animation.get();
    }
    return nullptr;
}

// Parents must come before their children in bones, as a child builds on its parent's finished
// entry in places. Pose values add to position and rotation but multiply the scale, so 1 leaves a
// scale unchanged.
void Rig::PlaceBones(const Pose& pose, const Affine& base, std::vector<Affine>& places) const {
    places.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        const float* value = &pose[i * kBoneValues];
        Affine local = Affine::From(bone.position + Vec2(value[kX], value[kY]), bone.rotation + value[kRotation],
                                    bone.scale * Vec2(value[kScaleX], value[kScaleY]));
        if (value[kShear] != 0) local.y = Rotated(local.y, value[kShear]);
        places[i] = (bone.parent == kNone ? base : places[bone.parent]) * local;
    }
}

void Rig::Blend(Pose& pose, const Pose& target, float share) const {
    const size_t firstSlot = IndexOf(0, kShow);
    for (size_t i = 0; i < firstSlot; ++i) {
        // More than 180 degrees apart, the turn goes the short way: from 350 to 10 at share 0.5 it
        // reaches 360, not 180.
        const bool turns = i % kBoneValues == kRotation && std::abs(target[i] - pose[i]) > 180;
        pose[i] += (turns ? DeltaAngle(pose[i], target[i]) : target[i] - pose[i]) * share;
    }
    for (size_t i = firstSlot; i < pose.size(); ++i) {
        // An attachment index cannot be mixed, so the target's is taken whole, whatever the share.
        pose[i] = (i - firstSlot) % kSlotValues == kShow ? target[i] : Lerp(pose[i], target[i], share);
    }
}

Color Rig::SlotColor(const Pose& pose, int slot) const {
    const float* value = &pose[IndexOf(slot, kShow)];
    return {Clamp01(value[kRed]), Clamp01(value[kGreen]), Clamp01(value[kBlue]), Clamp01(value[kAlpha])};
}

}  // namespace Engine
