#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_05_EarCotton {

// The cotton swab: it wipes the softened wax away, greying as it goes, and is thrown into the bin at the end.
class EarCotton : public GrabObjectBase {
public:
    static constexpr float kDirtPerSecond = 0.1f;

    static void Describe(Fields<EarCotton>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;

    float Dirt() const { return _stackDuration; }
    int RemoveCount() const { return _removeCount; }

    Ref<SkeletonAnimation> cottonSkelAnim;
    Ref<TrashBox> trashBox;

private:
    static constexpr auto _cleanSlot = "cotton_clean";

    void CountSpot();
    void ThrowAway();

    Ref<Renderer> _cottonMr;
    float _stackDuration = 0;
    int _removeCount = 0;
    Ref<GameObject> _dirtyParticle;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_05_EarCotton
