/*
 * Describes a lamp that goes from untouched to lit once, with no way back. The activity calls
 * InScene, then SetTouchActive, and switches the drag hint in between pulls.
 */
#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_95_EggBirth {
class EggBirthActivity;
}

namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_03_Lighting {

// A warming lamp on a cord: pulled down far enough, it lights. It moves only downwards.
class EggLighting : public Component {
public:
    static void Describe(Fields<EggLighting>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    Tween InScene();
    void OnOffDragGuide(bool on);
    void CompleteLighting();
    void SetTouchActive(bool active) { _lightingInput->SetEnabled(active); }
    bool IsOn() const { return _isEnd; }

private:
    // The end lies above the target, so a lamp pulled to 1.5 rises again to 1.88.
    static constexpr float _startY = 3.35f, _targetY = 1.5f, _endY = 1.88f;

    void OnPress(UserInput&);
    void OnDrag(UserInput&);
    void OnRelease(UserInput&);

    Ref<SkeletonAnimation> _lightingSkelAnim;
    Ref<UserInput> _lightingInput;
    Ref<EggBirthActivity> _eggBirth;
    Tween _dragGuideSeq;
    // True from the moment the pull is far enough, half a second before the lamp shows its light.
    bool _isEnd = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_03_Lighting
