#pragma once

#include "Scripts/Common/DrawBezier.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach {

// The breathing mask on its hose. It comes down from above, and stays on the face until the stomach is well again.
class StomachOxygenMask : public GrabObjectBase {
public:
    static void Describe(Fields<StomachOxygenMask>& fields);
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void OnPress() override;
    void OnRelease() override;

    void InScene();
    Tween OutScene();
    // To this share of the width that the scene gave the hose.
    void ShrinkLineThickness(float multiplier, float duration);
    void ResetParent() { SetParent(maskBundle); }

    Ref<SpriteRenderer> maskBody, maskGuideLine;
    // The first keeps its side; every other is mirrored.
    std::vector<Ref<SpriteRenderer>> maskString;
    Ref<DrawBezier> maskLine;
    Ref<GameObject> maskBundle;
    Ref<LoopParticleOnOff> steamParticle;

private:
    static constexpr const char* _maskLineSpriteNameBase = "surgery_mask_line_on_{0}";
    static constexpr const char* _offMaskSpriteName = "surgery_mask_line_off";
    static constexpr Vec2 _localMaskStringOffPos{0.934f, 0.129f};
    static constexpr std::array<Vec2, 2> _localMaskStringPos{{{0.89f, 0.216f}, {1.028f, 0.282f}}};

    Tween JumpBack(Action callback);
    void Fasten();
    void SetStraps(Vec2 position, std::string_view spriteName);

    bool _bReturn = false;
    Vec2 _startPos;
    Tween _guideSeq;
    Ref<LineRenderer> _hose;
    float _fullHoseWidth = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach
