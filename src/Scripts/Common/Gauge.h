#pragma once

#include "Engine/Content/Prefab.h"
#include "Engine/Graphics/SpriteMask.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// The upright progress bar of an activity. It is used once: nothing empties it again.
class Gauge : public Component {
public:
    // Told the index of each milestone that is lit, and kFull once.
    using Report = Callback<int>;
    static constexpr int kFull = -1;

    static void Describe(Fields<Gauge>& fields);
    void OnFirstFrame() override;

    // With motion, and only while bGaugeIn.
    void FillGauge(float addValue, Report afterIconCallback = {});
    // At once, for a gauge that time fills.
    void FillTimeGauge(float addValue, Report afterIconCallback = {});
    void FillGaugeSubIcon(int subIconIndex);
    float GaugePercent() const { return Clamp01(gaugeCount / gaugeMax); }

    // For a gauge whose parent counts in design pixels.
    void GaugeIn(Action inEndCallback = {});
    void GaugeOut(Action outEndCallback = {});
    void WorldGaugeIn(float targetX, Action inEndCallback = {});
    void WorldGaugeOut(Action outEndCallback = {});
    // This gauge has no scaling entrance, and never calls back.
    void ScalingIn(Action /*scaleEndCallback*/ = {}) {}

    Ref<GameObject> barIcon;
    Ref<SpriteRenderer> barIconSpriteRenderer;
    float gaugeCount = 0;
    bool bGaugeIn = false;
    Asset<Sprite> subOffIcon, subOffIconBack, subOnIcon, subOnIconBack;
    std::vector<float> subIconCountPosition;
    float gaugeMax = 30;
    Ref<GameObject> gaugeMaxLocalPosition;
    int minGaugeSortingOrder = 50;
    Ref<SpriteMask> barMaskSm;
    Ref<SpriteRenderer> barOutLineSr, barFillSr, barInsideSr;
    Prefab particlePref;
    std::string gaugeInSoundKey, gaugeOutSoundKey;

private:
    float LevelY(float share) const { return _gaugeStartLocalPositionY + _gaugeFullLegth * share; }
    Ref<SpriteRenderer> AddSubIcon(std::string_view name, size_t index, const Asset<Sprite>& sprite, int order,
                                   bool shown);
    void LightPassedMilestone(const Report& report);

    std::vector<Ref<SpriteRenderer>> _subOnIconList, _subOnIconBackList;
    float _gaugeMaxLocalPositionY = 0;
    float _gaugeStartLocalPositionY = 0;
    float _gaugeFullLegth = 0;
    bool _isGaugeFull = false;
    bool _isGaugeDone = false;
    size_t _subIconIndex = 0;
};

}  // namespace Scripts::Common
