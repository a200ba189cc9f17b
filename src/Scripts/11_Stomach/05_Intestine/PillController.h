#pragma once

#include "Engine/Paths/BezierPath.h"
#include "Scripts/Common/Kit.h"
#include "Scripts/Common/Scratch.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_05_Intestine {

// The pill that travels the intestine. Dragged along its path it goes forwards or backwards with the finger, and
// washes the dirt away as it goes; at the end of the path it leaves.
class PillController : public Component {
public:
    static void Describe(Fields<PillController>& fields);
    void OnFirstFrame() override { StartRoutine(CEntrance()); }
    void OnUpdate() override;

    void PlayPunch();
    void OnPressPill(UserInput& input);
    void OnReleasePill(UserInput& input);

    float PathT() const { return _bezierT; }
    int PunchedWorms() const { return _killVirusCount; }
    bool IsReady() const { return _bStart; }

    Ref<GameObject> tailParticle, brushBubble;
    Ref<Renderer> bubbleMr;
    Ref<Scratch> dirtyIntestine, topDirtyIntestine;
    Ref<BezierPath> bezierCurve;
    float dragAccuracyValue = 0.1f;

private:
    static constexpr int kResolution = 500;
    static constexpr float kEndT = 0.98f;

    Routine CEntrance();
    Routine CClosing();
    void SetLoopAnimation(const char* name);
    void TurnBubble(Vec2 pathDirection, bool forward);
    Vec2 PathPoint(float t) const { return bezierCurve->PointAt(t, kResolution); }

    Ref<SkeletonAnimation> _pillSkelAnim;
    Ref<Renderer> _pillMr;
    Ref<UserInput> _pillInput;
    Ref<Rigidbody> _rigidbody2D;
    Tween _noneTouchGuideSeq;
    float _bezierT = 0;
    Vec2 _prevTouchPos;
    bool _bStart = false;
    bool _bPillMove = false;
    bool _bClosing = false;
    static constexpr const char *_idle = "idle", *_move = "move", *_punch = "punch";
    int _killVirusCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_05_Intestine
