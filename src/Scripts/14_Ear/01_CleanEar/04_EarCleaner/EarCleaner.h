#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_04_EarCleaner {

class EarGel;

// The bottle of cleaning gel: a squirt on each of the five wax spots. When all are covered it leaves, and the gel
// softens the wax.
class EarCleaner : public GrabObjectBase {
public:
    static constexpr int kSpots = 5;

    static void Describe(Fields<EarCleaner>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    void FadeEvent();
    int GelCount() const { return _gelCount; }

    Ref<SkeletonAnimation> cleanerSkelAnim;

private:
    static constexpr auto _on = "on";

    void CountFade();

    Ref<Renderer> _cleanerMr;
    int _gelCount = 0;
    std::vector<Ref<EarGel>> _earGelList;
    int _fadeEventCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_04_EarCleaner
