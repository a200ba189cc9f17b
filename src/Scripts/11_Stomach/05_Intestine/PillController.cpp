/*
 * Moves the pill along a Bezier path by the child's drag and washes two dirt layers on the way.
 * CEntrance drops the pill in and only then opens input and physics; OnUpdate turns each frame's
 * drag into a small step of _bezierT, the pill's place on the path. Near the end of the path
 * CClosing shuts input and physics again, drops the pill out and changes the scene. Worms report
 * their hits through PlayPunch, whose animation holds back the looping ones.
 */
#include "Scripts/11_Stomach/05_Intestine/PillController.h"

#include "Scripts/11_Stomach/StomachMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_05_Intestine {

REGISTER_COMPONENT(PillController);

namespace {

// Gives a vector of length one, or zero for a motion too short to have a direction. This avoids a
// division by zero, and a resting finger then counts as no motion in OnUpdate.
Vec2 Direction(Vec2 delta) {
    constexpr float kNoMotion = 1e-5f;
    const float length = glm::length(delta);
    return length <= kNoMotion ? Vec2{} : delta / length;
}

}  // namespace

void PillController::Describe(Fields<PillController>& fields) {
    REQUIRED_FIELDS(brushBubble, bubbleMr, dirtyIntestine, topDirtyIntestine, bezierCurve);
    OPTIONAL_FIELDS(tailParticle, dragAccuracyValue);
}

Routine PillController::CEntrance() {
    constexpr float kAbove = 3;
    constexpr int kPillOrder = 3, kBubbleOrder = 2;
    Object().SetPosition({Position().x, RealSize().y + kAbove});
    for (const Ref<Scratch>& layer : {dirtyIntestine, topDirtyIntestine}) {
        layer->SketchInit();
        layer->SketchStart();
    }
    _pillInput = GetComponent<UserInput>();
    _rigidbody2D = GetComponent<Rigidbody>();
    _pillSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
    _pillMr = _pillSkelAnim;
    _pillInput->onPress.Add(this, &PillController::OnPressPill);
    _pillInput->onRelease.Add(this, &PillController::OnReleasePill);
    // Physics and input stay off during the drop, so that neither a contact nor a finger disturbs
    // it.
    _rigidbody2D->SetSimulated(false);
    _pillInput->SetEnabled(false);
    co_await Seconds(1);

    _pillSkelAnim->Loop(_move);
    PlaySound("narr_vet_35");
    PlaySound("stomach_4_warrior_appear_01");
    PlaySound("stomach_4_virus");
    // The drop washes this layer alone; the top one is first touched when the child presses the
    // pill.
    dirtyIntestine->NoneTouchSketchBegan();
    co_await Tweens::MoveY(this, PathPoint(0).y, 1).SetEase(Ease::Linear).OnUpdate(this, [this] {
        dirtyIntestine->NoneTouchSketchMove();
    });

    _bStart = true;
    _pillSkelAnim->Loop(_idle);
    _pillSkelAnim->sortingOrder = kPillOrder;
    bubbleMr->sortingOrder = kBubbleOrder;
    _rigidbody2D->SetSimulated(true);
    _pillInput->SetEnabled(true);
    // It pulses from the start, as every tool that waits for the child does, not only after its first release.
    _noneTouchGuideSeq = UISetter::TweenTouchGuideWithScale(this, kEndless, "stomach_1_stethoscope_guide");
}

void PillController::OnPressPill(UserInput&) {
    PlaySound("stomach_4_warrior_select");
    PlaySound("stomach_4_warrior_bubble");
    _prevTouchPos = CommonUtil::GetInputWorldPosition2D();
    dirtyIntestine->NoneTouchSketchBegan();
    topDirtyIntestine->NoneTouchSketchBegan();
    _noneTouchGuideSeq.Rewind();
    // Paused and not killed, because the release plays it again.
    _noneTouchGuideSeq.Pause();
    _bPillMove = true;
}

void PillController::OnReleasePill(UserInput&) {
    SetLoopAnimation(_idle);
    StopSound("stomach_4_warrior_bubble");
    dirtyIntestine->StopScratch();
    topDirtyIntestine->StopScratch();
    _noneTouchGuideSeq.Play();
    _bPillMove = false;
}

void PillController::OnUpdate() {
    if (!_bStart || !_pillInput || !_pillInput->IsClicked) return;
    if (_bPillMove) {
        dirtyIntestine->NoneTouchSketchMove();
        topDirtyIntestine->NoneTouchSketchMove();
    }
    // A step backwards can take the value just below zero. The next frame with the pill held puts
    // the pill back on the start of the path and does nothing else.
    if (_bezierT < 0) {
        _bezierT = 0;
        Object().SetPosition(PathPoint(0));
        return;
    }
    // The finger gives the direction but not the speed: a steady drag covers a tenth of the path's
    // range each second, so reaching 0.98 from 0 takes about 9.8 seconds.
    const float step = 0.1f * Time::Delta();
    // The path's direction here, taken from the point one step ahead.
    const Vec2 path = Direction(PathPoint(_bezierT + step) - PathPoint(_bezierT));
    const Vec2 finger = CommonUtil::GetInputWorldPosition2D();
    const Vec2 drag = Direction(finger - _prevTouchPos);
    // Both vectors have length one, so this is the cosine of the angle between them: 1 along the
    // path, 0 across it, -1 straight back. With the default limit of 0.1, a drag must be within
    // about 84 degrees of the path, either way, to move the pill.
    const float along = path.x * drag.x + path.y * drag.y;
    // Across the path: no motion, and the drag goes on adding up from where the pill last moved.
    if (std::abs(along) <= dragAccuracyValue) {
        SetLoopAnimation(_idle);
        return;
    }
    SetLoopAnimation(_move);
    const bool forward = along > 0;
    _bezierT += forward ? step : -step;
    TurnBubble(path, forward);
    _prevTouchPos = finger;
    Object().SetPosition(PathPoint(_bezierT));
    // The flag keeps later frames beyond the end from starting a second closing.
    if (_bezierT >= kEndT && !_bClosing) StartRoutine(CClosing());
}

// A punch plays out whole: the looping changes wait for it.
void PillController::SetLoopAnimation(const char* name) {
    // This is called every frame of a drag, so a loop that is already playing is left alone and
    // does not start over.
    if (_pillSkelAnim->IsPlaying(_punch) || _pillSkelAnim->IsPlaying(name)) return;
    _pillSkelAnim->Loop(name);
}

void PillController::TurnBubble(Vec2 pathDirection, bool forward) {
    const float sense = forward ? 1.0f : -1.0f;
    const float x = pathDirection.x * sense, y = pathDirection.y * sense;
    float angle = 0;
    if (static_cast<int>(x) == 0) {
        angle = y > 0 ? 180 : 0;
    } else {
        angle = x > 0 ? 90 : -90;
    }
    brushBubble->SetRotation(angle);
}

void PillController::PlayPunch() {
    constexpr int kWormsForSilence = 6;
    ++_killVirusCount;
    PlaySound("stomach_4_warrior_attack");
    _pillSkelAnim->PlayThenLoop(_punch, _idle);
    // The sound begun in CEntrance goes on through the sixth worm and stops at the seventh.
    if (_killVirusCount > kWormsForSilence) StopSound("stomach_4_virus");
}

Routine PillController::CClosing() {
    constexpr float kBelow = 4;
    _bClosing = true;
    // The press ends before the guide is killed, since OnReleasePill plays the guide again.
    EndPress();
    _noneTouchGuideSeq.Rewind();
    _noneTouchGuideSeq.Kill();
    StopSound("stomach_4_warrior_bubble");
    _rigidbody2D->SetSimulated(false);
    _pillInput->SetEnabled(false);
    PlaySound("stomach_4_particle");
    SpawnParticle(0, {});
    _pillSkelAnim->Loop(_move);
    // The pill's brush goes on washing as it drops out of sight.
    co_await Tweens::MoveY(this, -(RealSize().y + kBelow), 1).SetEase(Ease::Linear).OnUpdate(this, [this] {
        dirtyIntestine->NoneTouchSketchMove();
    });
    co_await Seconds(2);
    StomachMasterScene::instance->MoveToActivityScene(StomachMasterScene::kClosing);
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_05_Intestine
