#pragma once

#include <set>

#include "Engine/Skeleton/Rig.h"

namespace Engine {

// Turns written animations into channels on a rig whose bones and slots are complete.
class AnimationReader {
public:
    // The channels of lenient animations may name bones and slots that the rig lacks.
    AnimationReader(const Rig& rig, const std::vector<const DataNode*>& all, const std::set<const DataNode*>& lenient)
        : _rig(rig), _all(all), _lenient(lenient) {}

    std::shared_ptr<const RigAnimation> Read(const DataNode& data);

private:
    std::shared_ptr<const RigAnimation> ReadNamed(const DataNode& name);
    void Include(RigAnimation& animation, const RigAnimation& part) const;
    void ReadChannel(RigAnimation& animation, const DataNode& data, bool lenient) const;

    const Rig& _rig;
    const std::vector<const DataNode*>& _all;
    const std::set<const DataNode*>& _lenient;
    // Null while the animation is being read.
    std::map<const DataNode*, std::shared_ptr<const RigAnimation>> _read;
};

}  // namespace Engine
