#include "Scripts/11_Stomach/03_Stomach/StomachOxygenMask.h"

#include "Scripts/11_Stomach/03_Stomach/StomachActivity.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach {

REGISTER_COMPONENT(StomachOxygenMask);

void StomachOxygenMask::Describe(Fields<StomachOxygenMask>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(maskBody, maskGuideLine, maskString, maskLine, maskBundle, steamParticle);
}

void StomachOxygenMask::OnFirstFrame() {
    maskLine->Init();
    _hose = maskLine->GetComponent<LineRenderer>();
    _fullHoseWidth = _hose->startWidth;
    RefreshGrabInput(maskBody);
    // The place to come back to stays where the scene put the mask, below the raised bundle.
    _startPos = {0, RealSize().y + 4};
    maskBundle->SetPosition(_startPos);
    SetActiveTouch(false);
    _guideSeq = UISetter::TweenSmoothBlinkLoop(maskGuideLine).Pause();
}

// Late, so that the hose keeps up with a mask that the zoom is moving.
void StomachOxygenMask::OnLateUpdate() {
    if (!_bReturn) maskLine->SetLine(DrawBezier::kResolution);
}

void StomachOxygenMask::InScene() {
    Tweens::MoveY(maskBundle, 0, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        PlayTouchGuide();
        SetActiveTouch(true);
    });
}

void StomachOxygenMask::OnPress() {
    GrabObjectBase::OnPress();
    _guideSeq.Play();
    PauseGuide();
}

void StomachOxygenMask::OnRelease() {
    GrabObjectBase::OnRelease();
    _guideSeq.Rewind();
    _guideSeq.Pause();
    const Ref<GameObject> target = GetReleaseOverlapPointObject(Position());
    if (!target || target->tag != "Finish") {
        JumpBack({this, &StomachOxygenMask::PlayTouchGuide});
        return;
    }
    _guideSeq.Kill();
    SetActiveTouch(false);
    bodyCollider2D->SetEnabled(false);
    target->GetComponent<Collider>()->SetEnabled(false);
    SetParent(target);
    Tweens::LocalMove(this, {}, 3).BySpeed().SetEase(Ease::Linear).OnComplete(this, &StomachOxygenMask::Fasten);
}

Tween StomachOxygenMask::JumpBack(Action callback) {
    constexpr float kPowerPerUnit = 0.2f;
    SetActiveTouch(false);
    _bReturn = true;
    PlaySound("stomach_3_mask_put");
    return Tweens::Jump(this, returnPos, distance(Position(), returnPos) * kPowerPerUnit, 0.5f)
        .OnUpdate(this, [this] { maskLine->SetLine(DrawBezier::kResolution); })
        .OnComplete(this, [this, callback] {
            _bReturn = false;
            SetActiveTouch(true);
            callback();
        });
}

void StomachOxygenMask::Fasten() {
    SpawnParticle(kOnTarget, Position());
    steamParticle->On();
    PlaySound("stomach_3_respirator");
    if (const Ref<StomachActivity> activity = CurrentActivity<StomachActivity>()) activity->SetAnimalMaskAnimFlow();
    SetStraps(_localMaskStringPos[BreedIndex()], ForPatient(_maskLineSpriteNameBase));
}

void StomachOxygenMask::SetStraps(Vec2 position, std::string_view spriteName) {
    for (size_t i = 0; i < maskString.size(); ++i) {
        maskString[i]->SetLocalPosition({i == 0 ? position.x : -position.x, position.y});
        UISetter::SetSprite(maskString[i], StomachMasterScene::instance->surgeryAtlas, spriteName);
    }
}

void StomachOxygenMask::ShrinkLineThickness(float multiplier, float duration) {
    Tweens::Value(_hose, _hose->startWidth, _fullHoseWidth * multiplier, duration);
}

Tween StomachOxygenMask::OutScene() {
    steamParticle->Off();
    SetStraps(_localMaskStringOffPos, _offMaskSpriteName);
    PlaySound("stomach_5_mask_disappear");
    return Tweens::MoveY(maskBundle, _startPos.y, 0.5f).SetEase(Ease::InBack);
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach
