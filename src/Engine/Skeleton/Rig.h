#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/DataNode.h"
#include "Engine/Skeleton/RigAnimation.h"

namespace Engine {

// A cut-out skeleton as its files describe it. Lengths are world units, y is up, angles are degrees anticlockwise.
struct Rig {
    static constexpr std::string_view kEnding = ".rig.yaml";
    static constexpr int kNone = -1;

    // A pose is a row of numbers: these for each bone, relative to its rest, and then these for each slot.
    enum BoneValue { kX, kY, kRotation, kScaleX, kScaleY, kShear, kBoneValues };
    enum SlotValue { kShow, kRed, kGreen, kBlue, kAlpha, kSlotValues };
    using Pose = std::vector<float>;

    struct Bone {
        std::string name;
        int parent = kNone;
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        // Where the 0 0 of its pieces lies, seen from the joint.
        Vec2 pieceOrigin;
    };
    struct Attachment {
        std::string name;
        std::vector<std::string> pieces;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        Vec2 offset;
        std::string styleClass;
        std::vector<Attachment> attachments;
        // The attachments of all slots are also numbered in one row, and this slot's begin here.
        int firstPicture = 0;
        DataNode source;
    };
    struct Skin {
        std::string name;
        std::string styleClass;
        std::string markings;
        // In place of the rig's, for a rig whose skins are several species.
        std::string prefix;
        std::map<std::string, std::vector<std::string>> pieces;
    };

    // The finders give kNone or null for an unknown name. The empty name means the first skin.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindSkin(std::string_view name) const;
    int FindAttachment(int slot, std::string_view name) const;
    const RigAnimation* FindAnimation(std::string_view name) const;

    int IndexOf(int bone, BoneValue value) const { return bone * kBoneValues + value; }
    int IndexOf(int slot, SlotValue value) const { return bones.size() * kBoneValues + slot * kSlotValues + value; }

    // Each bone's map into the rig's space.
    void PlaceBones(const Pose& pose, const Affine& base, std::vector<Affine>& places) const;
    // Moves a pose towards another; attachments change at once.
    void Blend(Pose& pose, const Pose& target, float share) const;
    int Shown(const Pose& pose, int slot) const { return static_cast<int>(pose[IndexOf(slot, kShow)]); }
    Color SlotColor(const Pose& pose, int slot) const;

    // Parents come before their children; the first is "root".
    std::vector<Bone> bones;
    // Back to front.
    std::vector<Slot> slots;
    // Never empty.
    std::vector<Skin> skins;
    // In the order written. Several names can lead to one animation.
    std::vector<std::pair<std::string, std::shared_ptr<const RigAnimation>>> animations;
    Pose rest;
};

}  // namespace Engine
