#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class SkeletonAnimation;

// Keeps its object on a bone. In scene data the skeleton may be left out when it is on an object above.
class BoneFollower : public Component {
public:
    static void Describe(Fields<BoneFollower>& fields);
    void OnLoaded() override;
    void OnEnable() override;

    Ref<SkeletonAnimation> skeleton;
    std::string boneName;
    bool followRotation = true;
    // Also mirrors the object with a flipped skeleton.
    bool followScale = true;

private:
    friend class SkeletonAnimation;

    // `bone` maps into the coordinates of the skeleton's object.
    void Follow(const Affine& bone);

    // Where the bone was last found.
    size_t _boneIndex = 0;
};

}  // namespace Engine
