/*
 * Declares a draggable piece that knows one target collider and reports to the controller on its
 * parent. Touch starts off, and SetReturnPos fixes the home once the popup has grown.
 */
#pragma once

#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/BoneMatchController.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone {

// A loose piece of bone, which fits only its own gap.
class MatchBone : public GrabObjectBase {
public:
    static void Describe(Fields<MatchBone>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    void SetReturnPos();

    Ref<Collider> matchCollider;

private:
    // Added on press and taken off on landing, so the two must balance.
    static constexpr int kLiftedOrders = 2;

    void SnapIn();

    Ref<BoneMatchController> _boneMatchController;
    Ref<SpriteRenderer> _boneSr;
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone
