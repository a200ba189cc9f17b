#pragma once

#include "Scripts/Common/DrawBezier.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

// The breathing mask on its hose, shaped for a beak. It comes down from above and stays on until the eggs are out.
class LayEggMask : public GrabObjectBase {
public:
    static void Describe(Fields<LayEggMask>& fields);
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void OnPress() override;
    void OnRelease() override;

    void InScene();
    Tween OutScene();
    Tween ReturnToPositionWithLine(Action callback);
    // To this share of the width that the scene gave the hose.
    void ShrinkLineThickness(float multiplier, float duration);
    void ResetParent() { SetParent(maskBundle); }

    Ref<SpriteRenderer> maskBody, maskGuideLine;
    // The two straps, right and left; each has a place of its own.
    std::vector<Ref<SpriteRenderer>> maskString;
    Ref<DrawBezier> maskLine;
    Ref<GameObject> maskBundle;
    Ref<LoopParticleOnOff> steamParticle;
    std::string appearSoundKey, maskReturnSoundKey;

private:
    static constexpr const char* _maskLineSpriteNameBase = "surgery_mask_line_on_{0}";
    static constexpr const char* _offMaskSpriteName = "surgery_mask_line_off";
    static constexpr std::array<Vec2, 2> _localMaskStringOffPos{{{0.85f, 0.129f}, {-1.05f, 0.129f}}};
    static constexpr std::array<Vec2, 2> _localMaskStringLocalPos{{{0.94f, 0.06f}, {-1.23f, 0.07f}}};

    void Fasten();
    void SetStraps(const std::array<Vec2, 2>& positions, std::string_view spriteName);

    bool _bReturn = false;
    Vec2 _startPos;
    Tween _guideSeq;
    Ref<LineRenderer> _hose;
    float _fullHoseWidth = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
