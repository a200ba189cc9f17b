#pragma once

#include "Scripts/Common/CurveLine.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad {

// One stitch. The child draws it from either of its two end points, which are its first children, to the other.
class Thread : public Component {
public:
    static void Describe(Fields<Thread>& fields);
    void OnCreate() override;
    void OnUpdate() override;

    void OnPress(UserInput& pressed);
    void OnRelease(UserInput& released);
    // Pulls both ends in, as the cut closes.
    void Tie();
    void TurnCollider(bool on);
    void PlayTouchGuide();
    void PauseTouchGuide(UserInput& pressed);
    void SetOtherTouch(UserInput& pressed, bool on);

    Event<> onCompleteStitch;
    std::vector<Ref<SkeletonAnimation>> touchPoints;
    std::vector<Ref<UserInput>> touchInput;
    Ref<GameObject> guideLine, line;
    std::vector<Ref<GameObject>> linePoint, tiePos;
    Ref<BoxCollider> boundary;
    Ref<CurveLine> curveLine;

private:
    enum LinePoint { kStart, kMiddle, kEnd };

    Vec2 At(LinePoint point) const { return linePoint[point]->Position(); }
    bool IsOutOfBounds(Vec2 finger) const;
    Routine CSnapIn(ObjectRef endPoint);

    // The boundary's right and upper edges.
    float _boundX = 0, _boundY = 0;
    bool _isClicked = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad
