#pragma once

#include "Scripts/09_Teeth/01_Breath/BreathCloud.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_01_Breath {

// The puff of bad breath that comes out of the open mouth, and the four clouds that it leaves round the face.
class SmellBreath : public Component {
public:
    static void Describe(Fields<SmellBreath>& fields);

    void InitSmellBreath();

    Ref<SkeletonAnimation> breathSkelAnim;
    std::vector<Ref<BreathCloud>> breathClouds;

private:
    TrackEntry _track;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_01_Breath
