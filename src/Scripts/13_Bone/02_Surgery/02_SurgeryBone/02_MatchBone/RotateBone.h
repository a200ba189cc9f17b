#pragma once

#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/BoneMatchController.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone {

// A crooked piece of bone. It turns with a finger that circles it, one way only, and snaps home at angle 0.
class RotateBone : public Component {
public:
    static void Describe(Fields<RotateBone>& fields);
    void OnFirstFrame() override;
    void OnUpdate() override;

    void StartRotateGuide();
    void TouchBone();
    void ReleaseBone();

    // Between 0 and 170 for a clockwise piece, and between -170 and 0 for the other kind.
    float startAngle = 0;
    bool isClockWise = false;
    Ref<GameObject> particlePoint;
    // Shows which way to turn, for as long as the piece can be turned.
    Ref<GameObject> directionMark;

private:
    // The sign of the angles at which the piece is still crooked.
    float Sign() const { return isClockWise ? 1.0f : -1.0f; }
    float Angle() const { return DeltaAngle(0, Object().LocalRotation()); }
    void SetTargetVector();
    void SetBoneWaverSequence(bool init);
    void MatchSuccess();

    Ref<BoneMatchController> _boneMatchController;
    Ref<UserInput> _userInput;
    Ref<Collider> _boneCollider2D;
    Tween _waverSeq;
    // The angles between which it wavers.
    float _startVector = 0, _targetVector = 0;
    Vec2 _currPos, _prevPos;
    float _reverseCount = 0;
    bool _bTouchStart = false;
    bool _bEnd = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone
