#pragma once

#include "Scripts/Common/GrabEvent.h"
#include "Scripts/Common/GrabObjectBase.h"

namespace Scripts::Common {

// For In, when the tool's holder has a guide of its own.
inline constexpr bool kNoGuide = false;

// The helper's hand, which waits below the screen and brings the tools one after another. Past its last tool it does
// nothing, and its tweens are empty.
class SupportHand : public Component {
public:
    static void Describe(Fields<SupportHand>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    // Tools that are taken are moved under the activity.
    void Init(ObjectRef activityBase) { _activityParent = activityBase; }
    Tween In(bool playTouchGuide = true, Action endCallBack = {}, bool playHandInSound = true);
    Tween Out(GameObject& grabObject, bool linear);
    // The current tool jumps back into the rising hand.
    Tween ReturnTool(Action endCallback = {}, float addY = 0, bool playHandInSound = true);
    void ImmediatelyReturnTool(float addY = 0);

    // Hides the current tool and shows the next. The hand does not move.
    void ChangeTool();
    void ChangeCurrTool(ObjectRef changeObject);
    Ref<GameObject> GetCurrTool() const { return ObjectRef(ToolAt(_toolIndex)); }
    Ref<GameObject> GetNextTool() const { return ObjectRef(ToolAt(_toolIndex + 1)); }

    GrabEvent grabEvent;
    std::vector<Ref<GrabObjectBase>> tools;
    Ref<GameObject> returnPos;
    float targetY = 0;
    std::string inSoundKey, outSoundKey, returnSoundKey;

private:
    static constexpr float _returnDuration = 0.5f;

    Ref<GrabObjectBase> ToolAt(size_t index) const { return index < tools.size() ? tools[index] : nullptr; }
    Ref<GrabObjectBase> CurrentTool() const { return ToolAt(_toolIndex); }
    void ShowTool(bool shown);

    Ref<GameObject> _activityParent;
    Vec2 _startPos;
    Vec2 _defaultScale{1, 1};
    Tween _returnSeq;
    size_t _toolIndex = 0;
};

}  // namespace Scripts::Common
