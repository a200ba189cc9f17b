#pragma once

#include "Scripts/Common/DrawBezier.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_01_OxygenMask {

// The mask on its hose. It comes down from above, and stays on the face until the operation is over.
class OxygenMask : public GrabObjectBase {
public:
    static void Describe(Fields<OxygenMask>& fields);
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
    std::vector<Ref<SpriteRenderer>> maskString;
    Ref<DrawBezier> maskLine;
    Ref<GameObject> maskBundle;
    Ref<LoopParticleOnOff> steamParticle;
    std::string appearSoundKey, maskReturnSoundKey;

private:
    static constexpr const char* _maskLineSpriteNameBase = "surgery_mask_line_on_{0}";
    static constexpr const char* _offMaskSpriteName = "surgery_mask_line_off";
    static constexpr Vec2 _localMaskStringOffPos{0.934f, 0.129f};
    static constexpr std::array<Vec2, 2> _localMaskStringPos{{{0.89f, 0.216f}, {1.028f, 0.282f}}};

    void Fasten();
    void SetStraps(Vec2 position, std::string_view spriteName);

    bool _bReturn = false;
    Vec2 _startPos;
    Tween _guideSeq;
    Ref<LineRenderer> _hose;
    float _fullHoseWidth = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_01_OxygenMask
