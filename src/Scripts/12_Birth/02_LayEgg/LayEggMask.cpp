#include "Scripts/12_Birth/02_LayEgg/LayEggMask.h"

#include "Scripts/12_Birth/02_LayEgg/LayEggActivity.h"
#include "Scripts/12_Birth/BirthMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

REGISTER_COMPONENT(LayEggMask);

void LayEggMask::Describe(Fields<LayEggMask>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(maskBody, maskGuideLine, maskString, maskLine, maskBundle, steamParticle);
    OPTIONAL_FIELDS(appearSoundKey, maskReturnSoundKey);
}

void LayEggMask::OnFirstFrame() {
    if (maskString.size() != 2) throw std::runtime_error("the beak mask has two straps");
    _startPos = {0, RealSize().y + 4};
    maskBundle->SetPosition(_startPos);
    _guideSeq = UISetter::TweenSmoothBlinkLoop(maskGuideLine).Pause();
    maskLine->Init();
    _hose = maskLine->GetComponent<LineRenderer>();
    _fullHoseWidth = _hose->startWidth;
    RefreshGrabInput(maskBody);
    SetActiveTouch(false);
}

// Late, so that the hose keeps up with a mask that the zoom is moving.
void LayEggMask::OnLateUpdate() {
    if (!_bReturn) maskLine->SetLine();
}

void LayEggMask::InScene() {
    PlaySound(appearSoundKey);
    Tweens::MoveY(maskBundle, 0, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        PlayTouchGuide();
        SetActiveTouch(true);
    });
}

void LayEggMask::OnPress() {
    GrabObjectBase::OnPress();
    _guideSeq.Play();
    PauseGuide();
}

void LayEggMask::OnRelease() {
    GrabObjectBase::OnRelease();
    _guideSeq.Rewind();
    const Ref<GameObject> target = GetReleaseOverlapPointObject(Position());
    if (!target || target->tag != "Finish") {
        ReturnToPositionWithLine({this, &LayEggMask::PlayTouchGuide});
        return;
    }
    SetActiveTouch(false);
    bodyCollider2D->SetEnabled(false);
    target->GetComponent<Collider>()->SetEnabled(false);
    SetParent(target);
    Tweens::LocalMove(this, {}, 3).BySpeed().OnComplete(this, &LayEggMask::Fasten);
}

void LayEggMask::Fasten() {
    _guideSeq.Kill();
    PlaySound("birth_2_respirator");
    SpawnParticle(kMaskOn, Position());
    steamParticle->On();
    CurrentActivity<LayEggActivity>()->SetAnimalMaskAnimFlow();
    SetStraps(_localMaskStringLocalPos, ForPatient(_maskLineSpriteNameBase));
}

void LayEggMask::SetStraps(const std::array<Vec2, 2>& positions, std::string_view spriteName) {
    for (size_t i = 0; i < maskString.size(); ++i) {
        maskString[i]->SetLocalPosition(positions[i]);
        UISetter::SetSprite(maskString[i], BirthMasterScene::instance->surgeryAtlas, spriteName);
    }
}

Tween LayEggMask::ReturnToPositionWithLine(Action callback) {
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

void LayEggMask::ShrinkLineThickness(float multiplier, float duration) {
    Tweens::Value(_hose, _hose->startWidth, _fullHoseWidth * multiplier, duration);
}

Tween LayEggMask::OutScene() {
    steamParticle->Off();
    SetStraps(_localMaskStringOffPos, _offMaskSpriteName);
    PlaySound("birth_4_mask_disappear");
    return Tweens::MoveY(maskBundle, _startPos.y, 0.5f).SetEase(Ease::InBack);
}

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
