/*
 * Lets the finger play the gauze's animation by hand. Pad calls StartAttachPad when the gauze is
 * dropped here, which turns on the input and freezes the track; OnUpdate then moves the track on
 * with each stroke to the right. At 70% of its length the input goes off, the rest plays by
 * itself, and the activity's closing routine starts.
 */
#include "Scripts/08_Skin/07_Pad/AttachPad.h"

#include "Scripts/08_Skin/SkinActivity.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad {

REGISTER_COMPONENT(AttachPad);

void AttachPad::Describe(Fields<AttachPad>& fields) { REQUIRED_FIELDS(padAnim, guideHand); }

void AttachPad::OnCreate() {
    _guideLine = GetComponent<SpriteRenderer>();
    _padInput = GetComponent<UserInput>();
    _padInput->useClick = true;
    _padInput->onPress.Add(this, &AttachPad::OnPress);
    _padInput->onRelease.Add(this, &AttachPad::OnRelease);
    _padInput->SetEnabled(false);
}

void AttachPad::StartAttachPad() {
    _guideLine->SetEnabled(false);
    _padInput->SetEnabled(true);
    Object().Child(0).SetActive(true);
    UISetter::ImmediatelyScaleEvent(Object().Child(0), 1.02f);
    // At time scale 0 the track stands still, so only SetTrackTime moves it.
    _track = padAnim->Current().SetTimeScale(0);
    _attachAnimduration = _track.Duration();
    _attachCompleteDuration = 0.7f * _attachAnimduration;
    SetDragGuide();
}

void AttachPad::SetDragGuide() {
    // The hand shows after three seconds without a press. PauseDragGuide must kill this wait as
    // well as hide the hand, or it would appear in mid-stroke.
    _delayGuideSeq = Sequence(this).AppendInterval(3).OnComplete(this, [this] { guideHand->SetActive(true); });
}

void AttachPad::PauseDragGuide() {
    _delayGuideSeq.Kill();
    guideHand->SetActive(false);
}

void AttachPad::OnPress() {
    PlaySound("skin_8_gauze_select_02");
    _prevPos = CommonUtil::GetInputWorldPosition();
    PauseDragGuide();
}

void AttachPad::OnUpdate() {
    constexpr float kUnitsPerSecond = 6.1f;
    if (!_padInput->IsClicked) return;
    if (const Vec2 finger = CommonUtil::GetInputWorldPosition(); finger.x > _prevPos.x) {
        // 6.1 units of stroke make one second of animation, so a move of 0.61 units adds 0.1
        // seconds.
        _track.SetTrackTime(_track.TrackTime() + (finger.x - _prevPos.x) / kUnitsPerSecond);
        // Moves only to the right, so going back and over the same ground adds nothing within one
        // stroke.
        _prevPos = finger;
        PlaySoundUnlessPlaying("skin_8_gauze");
    }
    if (_track.TrackTime() < _attachCompleteDuration) return;
    EndPress();
    _padInput->SetEnabled(false);
    EndAttachPad();
}

void AttachPad::EndAttachPad() {
    const auto scrub = [this](float time) { _track.SetTrackTime(time); };
    Tweens::Float(this, _track.TrackTime(), _attachAnimduration, 0.2f, scrub).OnComplete(this, [this] {
        PlaySound("skin_8_gauze_stick_02");
        SpawnParticle(kGauzeStuck, Position());
        CurrentActivity<SkinActivity>()->StartSyringe();
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad
