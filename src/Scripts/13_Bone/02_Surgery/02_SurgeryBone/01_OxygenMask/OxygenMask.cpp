#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/01_OxygenMask/OxygenMask.h"

#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/SurgeryBoneActivity.h"
#include "Scripts/13_Bone/BoneMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_01_OxygenMask {

REGISTER_COMPONENT(OxygenMask);

void OxygenMask::Describe(Fields<OxygenMask>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(maskBody, maskGuideLine, maskString, maskLine, maskBundle, steamParticle);
    OPTIONAL_FIELDS(appearSoundKey, maskReturnSoundKey);
}

void OxygenMask::OnFirstFrame() {
    _guideSeq = UISetter::TweenSmoothBlinkLoop(maskGuideLine).Pause();
    maskLine->Init();
    _hose = maskLine->GetComponent<LineRenderer>();
    _fullHoseWidth = _hose->startWidth;
    RefreshGrabInput(maskBody);
    _startPos = {0, RealSize().y + 4};
    maskBundle->SetPosition(_startPos);
    SetActiveTouch(false);
}

// Late, so that the hose keeps up with a mask that the zoom is moving.
void OxygenMask::OnLateUpdate() {
    if (!_bReturn) maskLine->SetLine();
}

void OxygenMask::InScene() {
    PlaySound(appearSoundKey);
    Tweens::MoveY(maskBundle, 0, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        PlayTouchGuide();
        SetActiveTouch(true);
    });
}

void OxygenMask::OnPress() {
    GrabObjectBase::OnPress();
    _guideSeq.Play();
    PauseGuide();
}

void OxygenMask::OnRelease() {
    GrabObjectBase::OnRelease();
    _guideSeq.Rewind();
    const Ref<GameObject> target = GetReleaseOverlapPointObject(Position());
    if (!target || target->tag != "Finish") {
        ReturnToPositionWithLine({this, &OxygenMask::PlayTouchGuide});
        return;
    }
    SetActiveTouch(false);
    bodyCollider2D->SetEnabled(false);
    target->GetComponent<Collider>()->SetEnabled(false);
    SetParent(target);
    Tweens::LocalMove(this, {}, 3).BySpeed().OnComplete(this, &OxygenMask::Fasten);
}

void OxygenMask::Fasten() {
    _guideSeq.Kill();
    PlaySound("bone_3_respirator");
    SpawnParticle(kOnTarget, Position());
    steamParticle->On();
    CurrentActivity<SurgeryBoneActivity>()->SetAnimalMaskAnimFlow();
    SetStraps(_localMaskStringPos[BreedIndex()], ForPatient(_maskLineSpriteNameBase));
}

void OxygenMask::SetStraps(Vec2 position, std::string_view spriteName) {
    for (size_t i = 0; i < maskString.size(); ++i) {
        maskString[i]->SetLocalPosition({i == 0 ? position.x : -position.x, position.y});
        UISetter::SetSprite(maskString[i], BoneMasterScene::instance->surgeryAtlas, spriteName);
    }
}

Tween OxygenMask::ReturnToPositionWithLine(Action callback) {
    constexpr float kPowerPerUnit = 0.2f;
    SetActiveTouch(false);
    PlaySound(maskReturnSoundKey);
    _bReturn = true;
    return Tweens::Jump(this, returnPos, distance(Position(), returnPos) * kPowerPerUnit, 0.5f)
        .OnUpdate(this, [this] { maskLine->SetLine(); })
        .OnComplete(this, [this, callback] {
            _bReturn = false;
            SetActiveTouch(true);
            callback();
        });
}

void OxygenMask::ShrinkLineThickness(float multiplier, float duration) {
    Tweens::Value(_hose, _hose->startWidth, _fullHoseWidth * multiplier, duration);
}

Tween OxygenMask::OutScene() {
    steamParticle->Off();
    SetStraps(_localMaskStringOffPos, _offMaskSpriteName);
    return Tweens::MoveY(maskBundle, _startPos.y, 0.5f).SetEase(Ease::InBack);
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_01_OxygenMask
