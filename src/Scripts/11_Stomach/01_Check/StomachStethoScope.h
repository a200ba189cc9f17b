#pragma once

#include "Scripts/11_Stomach/01_Check/StomachStethoScopeButton.h"
#include "Scripts/Common/DrawBezier.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check {

// The stethoscope in the hand. One tap takes it to its place at the foot of the screen, and from then on the child
// works its chest piece over the tummy.
class StomachStethoScope : public GrabObjectBase {
public:
    static void Describe(Fields<StomachStethoScope>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    // Late, so that the tube keeps up with the chest piece's moves of this frame.
    void OnLateUpdate() override { drawBezier->SetLine(DrawBezier::kResolution); }
    void OnPress() override;

    void ReadyToStethoScope();

    Ref<DrawBezier> drawBezier;
    // Element 1 is the chest piece.
    std::vector<Ref<SpriteRenderer>> stethoScopeSrs;

    static constexpr float kTubeWidth = 0.3f;

private:
    void Finish();

    Ref<StomachStethoScopeButton> _buttonInput;
    Ref<LineRenderer> _lineRenderer;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check
