#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad {

// The gauze's place on the cut. Once the gauze, its first child, lies there, strokes to the right smooth it on.
class AttachPad : public Component {
public:
    static void Describe(Fields<AttachPad>& fields);
    void OnCreate() override;
    void OnUpdate() override;

    void StartAttachPad();
    void EndAttachPad();
    void SetDragGuide();
    void PauseDragGuide();

    Ref<SkeletonAnimation> padAnim;
    Ref<GameObject> guideHand;

private:
    void OnPress();
    void OnRelease() { SetDragGuide(); }

    Ref<SpriteRenderer> _guideLine;
    Ref<UserInput> _padInput;
    // The furthest right that the finger has been in this stroke.
    Vec2 _prevPos;
    float _attachAnimduration = 0, _attachCompleteDuration = 0;
    TrackEntry _track;
    Tween _delayGuideSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad
