/*
 * Carries a mask from its holder to the patient's face and draws the hose behind it. InScene
 * lowers the holder and opens the mask to touch; a release then either fastens it to the face or
 * makes it jump home. Touch stays off during each of these movements, so the child cannot grab a
 * mask that is under way. OutScene undoes the fastening's looks and raises the holder.
 */
#include "Scripts/Common/BreathingMask.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/UISetter.h"

namespace Scripts::Common {

void BreathingMask::Describe(Fields<BreathingMask>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(maskBody, maskGuideLine, maskString, maskLine, maskBundle, steamParticle);
}

// The place to come back to stays where the scene put the mask, below the raised holder.
void BreathingMask::OnFirstFrame() {
    _guideSeq = UISetter::TweenSmoothBlinkLoop(maskGuideLine).Pause();
    maskLine->Init();
    _hose = maskLine->GetComponent<LineRenderer>();
    // Taken before any shrinking, as the full width that later multipliers refer to.
    _fullHoseWidth = _hose->startWidth;
    RefreshGrabInput(maskBody);
    _startPos = {0, RealSize().y + 4};
    maskBundle->SetPosition(_startPos);
    SetActiveTouch(false);
}

// Late, so that the hose keeps up with a mask that the zoom is moving.
void BreathingMask::OnLateUpdate() {
    // During the jump home, the jump's own update draws the hose instead.
    if (!_bReturn) maskLine->SetLine();
}

void BreathingMask::InScene() {
    PlaySound(appearSoundKey);
    Tweens::MoveY(maskBundle, 0, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        PlayTouchGuide();
        SetActiveTouch(true);
    });
}

void BreathingMask::OnPress() {
    GrabObjectBase::OnPress();
    _guideSeq.Play();
    PauseGuide();
}

// Other colliders lie at the face too, such as the X-ray's or the probe's boundary: the face is the tagged one there.
void BreathingMask::OnRelease() {
    GrabObjectBase::OnRelease();
    _guideSeq.Rewind();
    const Ref<GameObject> face = TaggedObjectAt(Position(), kFaceTag);
    if (!face) {
        ReturnToPositionWithLine({this, &BreathingMask::PlayTouchGuide});
        return;
    }
    SetActiveTouch(false);
    bodyCollider2D->SetEnabled(false);
    face->GetComponent<Collider>()->SetEnabled(false);
    // With the face as parent, the slide's local target of zero is the face's own origin, and the
    // mask goes along if the face moves.
    SetParent(face);
    // The 3 is a speed, not a duration: 1.5 units take half a second.
    Tweens::LocalMove(this, {}, 3).BySpeed().OnComplete(this, &BreathingMask::Fasten);
}

void BreathingMask::Fasten() {
    _guideSeq.Kill();
    steamParticle->On();
    SetStraps(true);
    OnFastened();
}

void BreathingMask::SetStraps(bool fastened) {
    const std::string sprite = fastened ? ForPatient(_maskLineSpriteNameBase) : _offMaskSpriteName;
    for (size_t i = 0; i < maskString.size(); ++i) {
        maskString[i]->SetLocalPosition(StrapPlace(i, fastened));
        UISetter::SetSprite(maskString[i], StrapAtlas(), sprite);
    }
}

Tween BreathingMask::ReturnToPositionWithLine(Action callback) {
    constexpr float kPowerPerUnit = 0.2f;
    SetActiveTouch(false);
    PlaySound(maskReturnSoundKey);
    _bReturn = true;
    // The height of the jump grows with the way back, 5 units giving a power of 1, while the time
    // stays at half a second.
    return Tweens::Jump(this, returnPos, distance(Position(), returnPos) * kPowerPerUnit, 0.5f)
        .OnUpdate(this, [this] { maskLine->SetLine(); })
        .OnComplete(this, [this, callback] {
            _bReturn = false;
            SetActiveTouch(true);
            callback();
        });
}

void BreathingMask::ShrinkLineThickness(float multiplier, float duration) {
    // Starts at the present width but aims at a share of the full one, so repeated calls do not
    // add up: 0.5 twice is still half, and 1 restores it.
    Tweens::Value(_hose, _hose->startWidth, _fullHoseWidth * multiplier, duration);
}

Tween BreathingMask::OutScene() {
    steamParticle->Off();
    SetStraps(false);
    PlaySound(maskOutSoundKey);
    // Moves the holder alone. Fastening made the mask a child of the face, so it rises along only
    // after ResetParent.
    return Tweens::MoveY(maskBundle, _startPos.y, 0.5f).SetEase(Ease::InBack);
}

}  // namespace Scripts::Common
