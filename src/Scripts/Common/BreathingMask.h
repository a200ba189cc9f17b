#pragma once

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Common/DrawBezier.h"
#include "Scripts/Common/GrabObjectBase.h"
#include "Scripts/Common/LoopParticleOnOff.h"

namespace Scripts::Common {

// A breathing mask on its hose, for a patient on the operating table. Its holder comes down from above the screen; the
// child drops the mask on the face (the object tagged "Finish"), where it slides on and is fastened until OutScene.
// Dropped anywhere else it jumps home. Each mask says what it tells once fastened and where its straps go.
class BreathingMask : public GrabObjectBase {
public:
    static constexpr std::string_view kFaceTag = "Finish";

    static void Describe(Fields<BreathingMask>& fields);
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
    std::vector<Ref<SpriteRenderer>> maskString;
    Ref<DrawBezier> maskLine;
    Ref<GameObject> maskBundle;
    Ref<LoopParticleOnOff> steamParticle;
    // Played as the holder comes down, as the mask jumps home, and as the holder goes up again; empty for none.
    std::string appearSoundKey, maskReturnSoundKey, maskOutSoundKey;

protected:
    static constexpr const char* _maskLineSpriteNameBase = "surgery_mask_line_on_{0}";
    static constexpr const char* _offMaskSpriteName = "surgery_mask_line_off";

    // The place of a strap that keeps its side for the first strap, and mirrored for every other.
    static Vec2 Mirrored(Vec2 place, size_t strap) { return {strap == 0 ? place.x : -place.x, place.y}; }

    // Tells the activity, with the mask's own sound and effect.
    virtual void OnFastened() = 0;
    // Where a strap goes, fastened behind the head or hanging loose.
    virtual Vec2 StrapPlace(size_t strap, bool fastened) const = 0;
    // The atlas of the straps' pictures.
    virtual const Asset<Atlas>& StrapAtlas() const = 0;

    Tween ReturnToPositionWithLine(Action callback);

    bool _bReturn = false;
    Vec2 _startPos;
    Tween _guideSeq;

private:
    void Fasten();
    void SetStraps(bool fastened);

    Ref<LineRenderer> _hose;
    float _fullHoseWidth = 0;
};

}  // namespace Scripts::Common
