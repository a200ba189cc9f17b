/*
 * Turns clockwise drags on a knob into focus. The angles of the drag steps are added up, and their
 * sum as a share of completeAngle lowers the blur size on dofBlur. Input is taken only once the
 * knob has slid in from the right. At a full turn the knob locks, slides out and starts the
 * activity's next step.
 */
#include "Scripts/10_Eye/02_InScope/01_ScopeDial/ScopeDial.h"

#include "Scripts/10_Eye/02_InScope/InScopeActivity.h"
#include "Scripts/10_Eye/EyeParticles.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_01_ScopeDial {

REGISTER_COMPONENT(ScopeDial);

void ScopeDial::Describe(Fields<ScopeDial>& fields) {
    REQUIRED_FIELDS(dofBlur, dialInput);
    OPTIONAL_FIELDS(completeAngle, blurSize);
}

void ScopeDial::OnCreate() {
    dialInput->onPress.Add(this, &ScopeDial::OnPressDial);
    dialInput->onRelease.Add(this, &ScopeDial::OnReleaseDial);
    dialInput->onDrag.Add(this, &ScopeDial::OnDragDial);
    dialInput->SetEnabled(false);
    startPos = {RealSize().x + 4, Position().y};
    SetPosition(startPos);
}

void ScopeDial::InScene() {
    PlaySound("eye_3_screw_appear");
    Tweens::MoveX(this, kInX, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        StartRotateGuide();
        dialInput->SetEnabled(true);
    });
}

void ScopeDial::StartRotateGuide() {
    rotateGuideSeq = UISetter::TweenTouchGuideRotate(this, kEndless, "eye_3_screw_guide", true);
}

float ScopeDial::AngleOf(Vec2 point) const {
    // In degrees from -180 to 180, seen from the knob's centre: a point to its right gives 0, one
    // above it 90 and one below it -90.
    const Vec2 from = point - Vec2(Position());
    return std::atan2(from.y, from.x) * 180 / std::numbers::pi_v<float>;
}

void ScopeDial::OnPressDial() {
    PlaySound("eye_3_screw_select");
    // Both start at the finger, so that the first step isn't measured from where an earlier drag
    // ended.
    currPos = prevPos = InputManager::Instance().GetInputWorldPosition();
    SetLocalScale(1.1f);
    rotateGuideSeq.Kill();
}

void ScopeDial::OnDragDial() {
    if (endDial) return;
    currPos = InputManager::Instance().GetInputWorldPosition();
    // Clockwise is positive: from 90 at the top to 80 gives 10. A step the other way is negative
    // and is ignored, except across the left side, where 179 to -179 gives 358; kMaxStep keeps
    // that out.
    const float turned = AngleOf(prevPos) - AngleOf(currPos);
    if (turned > 0 && turned < kMaxStep) {
        Object().SetLocalRotation(Object().LocalRotation() - turned);
        rotateValue += turned;
        // Clicks fall at 0, 30, 60 degrees and so on, so the first comes with the first turn. A
        // step gives one click at most, and after a long one the next steps catch up.
        if (rotateValue >= kClickEvery * static_cast<float>(soundIndex)) {
            PlaySound("eye_3_screw");
            ++soundIndex;
        }
        // At 90 of 360 degrees the share is 0.25, and a blurSize of 8 has dropped to 6.
        scopePer = rotateValue / completeAngle;
        // A last turn past the full one leaves the eye sharp, not sharper.
        dofBlur->blurSize = std::max(0.0f, blurSize - scopePer * blurSize);
    }
    // Moves on after an ignored step too, so that the next is measured from where the finger is
    // now.
    prevPos = currPos;
    if (scopePer >= 1) EndDial();
}

void ScopeDial::OnReleaseDial() {
    SetLocalScale(1);
    if (!endDial) StartRotateGuide();
}

void ScopeDial::EndDial() {
    // Set before the press is ended, so that a release from here on doesn't bring the guide back.
    endDial = true;
    EndPress();
    Object().SetLocalRotation(0);
    PlaySound("eye_3_screw_particle");
    SpawnParticle(InScopeParticle::kFocused, Position());
    dialInput->SetEnabled(false);
    CommonUtil::DelayCallback(0.7f, this, [this] { OutScene(); });
}

void ScopeDial::OutScene() {
    PlaySound("eye_3_screw_disappear");
    Tweens::MoveX(this, startPos.x, 0.5f).SetEase(Ease::InBack).OnComplete(this, [] {
        if (const auto activity = CurrentActivity<InScopeActivity>()) activity->StartRemoveForeign();
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_01_ScopeDial
