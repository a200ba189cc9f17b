/*
 * The piece wavers until a finger takes it, then follows the finger's turn towards 0 and ignores
 * turns away from it. TouchBone stops the waver, OnUpdate does the turning, and ReleaseBone starts
 * the waver again from the angle reached, so progress is kept. StartRotateGuide has to come after
 * OnFirstFrame, which finds the input and sets the angles that the waver uses.
 */
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/RotateBone.h"

#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/SurgeryBoneActivity.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone {

REGISTER_COMPONENT(RotateBone);

void RotateBone::Describe(Fields<RotateBone>& fields) {
    REQUIRED_FIELDS(startAngle, isClockWise, particlePoint);
    OPTIONAL_FIELDS(directionMark);
}

void RotateBone::OnFirstFrame() {
    _boneMatchController = Object().Parent()->GetComponent<BoneMatchController>();
    _boneCollider2D = GetComponent<Collider>();
    Object().SetLocalRotation(startAngle);
    _userInput = GetComponent<UserInput>();
    _userInput->onPress.Add(this, &RotateBone::TouchBone);
    _userInput->onRelease.Add(this, &RotateBone::ReleaseBone);
    _userInput->SetEnabled(false);
    SetTargetVector();
}

void RotateBone::StartRotateGuide() {
    SetBoneWaverSequence(true);
    _boneCollider2D->SetEnabled(true);
    _userInput->SetEnabled(true);
    UISetter::SetActive(directionMark, true);
}

// The waver swings away from 0, so it never brings the piece nearer to home. A clockwise piece
// that starts at 90 and is let go at 40 wavers between 40 and 50; let go at 95, it goes back to 90
// first.
void RotateBone::SetTargetVector() {
    constexpr float kWaverDegrees = 10;
    _startVector = std::abs(Angle()) >= std::abs(startAngle) ? startAngle : Angle();
    _targetVector = _startVector + kWaverDegrees * Sign();
}

void RotateBone::SetBoneWaverSequence(bool init) {
    _waverSeq = Sequence(this).SetEase(Ease::Linear);
    const auto rest = [this] {
        _waverSeq.AppendInterval(3).AppendCallback(this, [] { PlaySound("bone_5_bone_guide"); });
    };
    // The first waver swings at once; after a release, the pause of 3 seconds comes first.
    if (!init) rest();
    for (const float angle : {_targetVector, _startVector, _targetVector, _startVector}) {
        _waverSeq.Append(Tweens::LocalRotate(this, angle, 0.2f));
    }
    if (init) rest();
    _waverSeq.SetLoops(kEndless);
}

void RotateBone::TouchBone() {
    PlaySound("bone_5_bone_select");
    _bTouchStart = true;
    _waverSeq.Kill();
}

void RotateBone::OnUpdate() {
    constexpr float kWrongWaySeconds = 0.1f;
    if (_bEnd || !_userInput->IsClicked) return;
    _currPos = CommonUtil::GetInputWorldPosition2D();
    // Without this, the first frame would turn the piece by the gap between two touches.
    if (std::exchange(_bTouchStart, false)) _prevPos = _currPos;
    // The short way round, since the finger's angle jumps by 360 to the left of the piece.
    const float turn = DeltaAngle(CalculateUtil::GetAngleTwoPointDegree(Position(), _prevPos),
                                  CalculateUtil::GetAngleTwoPointDegree(Position(), _currPos));
    _prevPos = _currPos;

    if (turn * Sign() < 0) {
        _reverseCount = 0;
        Object().SetLocalRotation(Angle() + turn);
    } else if (turn != 0) {
        // Turning the wrong way for 0.1 seconds drops the piece; a resting finger leaves the count
        // as it is.
        _reverseCount += Time::Delta();
        if (_reverseCount >= kWrongWaySeconds) {
            _reverseCount = 0;
            EndPress();
        }
    }
    // A last turn may overshoot, from 3 to -2 say, and MatchSuccess then sets the piece to exactly
    // 0.
    if (Angle() * Sign() <= 0) MatchSuccess();
}

void RotateBone::ReleaseBone() {
    if (_bEnd) return;
    _bTouchStart = false;
    SetTargetVector();
    if (Angle() == _startVector) return SetBoneWaverSequence(false);
    _waverSeq = Tweens::LocalRotate(this, _startVector, 1).SetEase(Ease::Linear).OnComplete(this, [this] {
        SetBoneWaverSequence(false);
    });
}

void RotateBone::MatchSuccess() {
    _bEnd = true;
    _userInput->RemoveAllListeners();
    _waverSeq.Kill();
    _userInput->SetEnabled(false);
    Object().SetRotation(0);
    UISetter::SetActive(directionMark, false);
    _boneMatchController->SuccessRotateMatchBone(Object());
    PlaySound("bone_5_bone_stick");
    UISetter::ImmediatelyScaleEvent(this, 1.05f, "", 0.3f);
    SpawnParticle(kBoneSnap, particlePoint->Position());
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone
