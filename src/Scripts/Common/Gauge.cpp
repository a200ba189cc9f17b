/*
 * Keeps an amount in gaugeCount and shows it as the height of a marker between two levels measured
 * on the first frame. Both ways of filling add to the amount, move the marker, and then either
 * light the next milestone or report kFull. FillGauge acts only after an entrance has set
 * bGaugeIn, while FillTimeGauge ignores that flag. Milestone icons are built on the first frame as
 * an off pair that shows and an on pair that stays hidden until its turn.
 */
#include "Scripts/Common/Gauge.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

namespace {

// Drawing orders, above minGaugeSortingOrder.
enum Order { Inside, Fill, Outline, OffBack = 6, OffIcon, OnBack, OnIcon, Marker, PoppingBack, PoppingIcon };

constexpr float kInSeconds = 0.7f;
constexpr float kOutSeconds = 1;

float ParkedX() { return -(RealSize().x + 2); }

// Swells for 0.2 s and settles for 0.1 s: with rest at 1 the object grows to 1.2 and comes back to
// 1.
Tween Pop(const Tween& sequence, ObjectRef object, float rest) {
    return sequence.Insert(0, Tweens::Scale(object, rest + 0.2f, 0.2f)).Insert(0.2f, Tweens::Scale(object, rest, 0.1f));
}

}  // namespace

REGISTER_COMPONENT(Gauge);

void Gauge::Describe(Fields<Gauge>& fields) {
    fields.Required("barIcon", &Gauge::barIcon).Required("gaugeMaxLocalPosition", &Gauge::gaugeMaxLocalPosition);
    fields.Required("barMaskSm", &Gauge::barMaskSm).Required("barOutLineSr", &Gauge::barOutLineSr);
    fields.Required("barFillSr", &Gauge::barFillSr).Required("barInsideSr", &Gauge::barInsideSr);
    fields.Optional("gaugeMax", &Gauge::gaugeMax).Optional("minGaugeSortingOrder", &Gauge::minGaugeSortingOrder);
    fields.Optional("subOffIcon", &Gauge::subOffIcon).Optional("subOffIconBack", &Gauge::subOffIconBack);
    fields.Optional("subOnIcon", &Gauge::subOnIcon).Optional("subOnIconBack", &Gauge::subOnIconBack);
    fields.Optional("subIconCountPosition", &Gauge::subIconCountPosition)
        .Optional("particlePref", &Gauge::particlePref);
    fields.Optional("gaugeInSoundKey", &Gauge::gaugeInSoundKey).Optional("gaugeOutSoundKey", &Gauge::gaugeOutSoundKey);
}

void Gauge::OnFirstFrame() {
    barIconSpriteRenderer = barIcon->GetComponent<SpriteRenderer>();
    barIconSpriteRenderer->sortingOrder = minGaugeSortingOrder + Marker;
    barInsideSr->sortingOrder = minGaugeSortingOrder + Inside;
    barOutLineSr->sortingOrder = minGaugeSortingOrder + Outline;
    barFillSr->sortingOrder = minGaugeSortingOrder + Fill;
    barFillSr->maskInteraction = MaskInteraction::Inside;
    barMaskSm->sprite = barFillSr->sprite;
    barMaskSm->SetRange(minGaugeSortingOrder, minGaugeSortingOrder + Marker);

    // The marker must still stand at the empty level here, because its height becomes the zero of
    // LevelY.
    _gaugeStartLocalPositionY = barIcon->LocalPosition().y;
    _gaugeMaxLocalPositionY = gaugeMaxLocalPosition->LocalPosition().y;
    _gaugeFullLegth = _gaugeMaxLocalPositionY - _gaugeStartLocalPositionY;

    // Without all four sprites no icon is built, and the empty lists then make
    // LightPassedMilestone return at once.
    if (!subOffIcon || !subOffIconBack || !subOnIcon || !subOnIconBack) return;
    for (size_t i = 0; i < subIconCountPosition.size(); ++i) {
        _subOnIconList.push_back(AddSubIcon("OnIcon", i, subOnIcon, OnIcon, false));
        _subOnIconBackList.push_back(AddSubIcon("OnIconBack", i, subOnIconBack, OnBack, false));
        AddSubIcon("OffIcon", i, subOffIcon, OffIcon, true);
        AddSubIcon("OffIconBack", i, subOffIconBack, OffBack, true);
    }
}

Ref<SpriteRenderer> Gauge::AddSubIcon(std::string_view name, size_t index, const Asset<Sprite>& sprite, int order,
                                      bool shown) {
    const float count = subIconCountPosition[index];
    SpriteRenderer& icon =
        GameObject::Create(fmt::format("{}{}", name, index), &Object()).AddComponent<SpriteRenderer>();
    icon.sprite = sprite;
    icon.sortingOrder = minGaugeSortingOrder + order;
    // With gaugeMax at 30, a milestone at 15 sits halfway up at scale 0.8, and one at 30 sits at
    // the top in full size.
    icon.SetLocalPosition({0, LevelY(count / gaugeMax)});
    icon.SetLocalScale(count >= gaugeMax ? 1 : 0.8f);
    icon.SetActive(shown);
    return icon;
}

void Gauge::FillGauge(float addValue, Report afterIconCallback) {
    // An amount added before the entrance has set the flag is dropped, not saved for later.
    if (!bGaugeIn) return;
    if (particlePref) particlePref.Instantiate(barIcon->Position(), barIcon);
    gaugeCount += addValue;
    Pop(Sequence(this), barIcon, 1);
    // Once full, the gauge stays full, even if a later negative amount lowers gaugeCount.
    _isGaugeFull |= GaugePercent() >= 1;

    const Tween climb = Tweens::LocalMoveY(barIcon, LevelY(GaugePercent()), 0.5f);
    if (!_isGaugeFull) return LightPassedMilestone(afterIconCallback);
    climb.OnComplete(this, [this, afterIconCallback] {
        // Further fills of a full gauge start new climbs that end here too, so the flag lets only
        // the first one report.
        if (!std::exchange(_isGaugeDone, true)) afterIconCallback(kFull);
    });
}

void Gauge::FillTimeGauge(float addValue, Report afterIconCallback) {
    if (_isGaugeFull) return;
    gaugeCount += addValue;
    _isGaugeFull = GaugePercent() >= 1;
    barIcon->SetLocalY(LevelY(GaugePercent()));
    _isGaugeFull ? afterIconCallback(kFull) : LightPassedMilestone(afterIconCallback);
}

// Looks only at the next milestone, so the counts must ascend and a call lights one at most. With
// milestones at 10 and 20, a jump from 5 to 25 lights the first, and the second waits for the next
// call.
void Gauge::LightPassedMilestone(const Report& report) {
    if (_subIconIndex >= _subOnIconList.size() || subIconCountPosition[_subIconIndex] > gaugeCount) return;
    // The index advances before the report, so a callback that fills the gauge again cannot light
    // the same milestone twice.
    const int index = _subIconIndex++;
    report(index);
    FillGaugeSubIcon(index);
}

void Gauge::FillGaugeSubIcon(int subIconIndex) {
    const Ref<SpriteRenderer> icon = _subOnIconList.at(subIconIndex);
    const Ref<SpriteRenderer> back = _subOnIconBackList.at(subIconIndex);
    const Tween pop = Sequence(this);
    for (const Ref<SpriteRenderer>& part : {icon, back}) {
        part->SetActive(true);
        Pop(pop, part, icon->LocalScale().x);
    }
    // The popping pair is lifted above the marker for the length of the pop, then drops back below
    // it.
    icon->sortingOrder = minGaugeSortingOrder + PoppingIcon;
    back->sortingOrder = minGaugeSortingOrder + PoppingBack;
    pop.OnComplete(this, [=, this] {
        icon->sortingOrder = minGaugeSortingOrder + OnIcon;
        back->sortingOrder = minGaugeSortingOrder + OnBack;
    });
}

void Gauge::GaugeIn(Action inEndCallback) {
    constexpr float kInset = 0.805f;
    PlaySound(gaugeInSoundKey);
    SetLocalPosition(Vec2(ParkedX(), -0.1f * RealSize().y) * kPixelsPerUnit);
    Tweens::LocalMoveX(this, (kInset - RealSize().x) * kPixelsPerUnit, kInSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete(this, [this, inEndCallback] {
            // Set before the callback, so that the callback may already call FillGauge.
            bGaugeIn = true;
            inEndCallback();
        });
}

void Gauge::GaugeOut(Action outEndCallback) {
    PlaySound(gaugeOutSoundKey);
    Tweens::LocalMoveX(this, ParkedX() * kPixelsPerUnit, kOutSeconds).SetEase(Ease::InBack).OnComplete(outEndCallback);
}

void Gauge::WorldGaugeIn(float targetX, Action inEndCallback) {
    PlaySound(gaugeInSoundKey);
    // Unlike GaugeIn, this accepts fills while the gauge is still sliding in.
    bGaugeIn = true;
    Object().SetX(ParkedX());
    Tweens::MoveX(this, targetX, kInSeconds).SetEase(Ease::OutBack).OnComplete(inEndCallback);
}

void Gauge::WorldGaugeOut(Action outEndCallback) {
    PlaySound(gaugeOutSoundKey);
    Tweens::MoveX(this, ParkedX(), kOutSeconds).SetEase(Ease::InBack).OnComplete(outEndCallback);
}

}  // namespace Scripts::Common
