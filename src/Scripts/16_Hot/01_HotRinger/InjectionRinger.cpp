/*
 * Brings the drip stand in, turns the push into a flow along two line animations, and takes the
 * stand out again. When the plunger reaches its goal, DripPlunger calls ReachPoint, which runs
 * EndInjectionRinger here; the activity's method of the same name follows once the stand has gone.
 */
#include "Scripts/16_Hot/01_HotRinger/InjectionRinger.h"

#include "Scripts/16_Hot/01_HotRinger/HotRingerActivity.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger {

REGISTER_COMPONENT(InjectionRinger);

InjectionRinger::InjectionRinger()
    : DripPlunger({.guideSoundKey = "hot_3_inject_guide",
                   .selectSoundKey = "hot_3_inject_select",
                   .pullSoundKey = "hot_3_inject_pull"}) {}

void InjectionRinger::Describe(Fields<InjectionRinger>& fields) {
    fields.Base<DripPlunger>();
    REQUIRED_FIELDS(lineDownSkelAnim, lineUpSkelAnim, nabiParticlePoint);
}

void InjectionRinger::OnCreate() {
    DripPlunger::OnCreate();
    // Kept for the exit, which ends 3 further right: a RealSize().x of 10 gives 14 here and 17
    // there.
    _initPos = {RealSize().x + 4, Position().y};
    lineUpSkelAnim->SetLocalPosition({lineUpSkelAnim->LocalPosition().x + 1, RealSize().y + 7 - 0.52f});
    SetPosition(_initPos);
}

void InjectionRinger::OnFirstFrame() {
    DripPlunger::OnFirstFrame();
    _hotRingerActivity = CurrentActivity<HotRingerActivity>();
}

Tween InjectionRinger::InScene() {
    PlaySound("hot_3_inject_appear");
    return Sequence(this)
        .Append(Tweens::MoveX(this, 5, 1).SetEase(Ease::OutBack))
        .AppendCallback(this, [] { PlaySound("hot_3_needle_appear"); })
        .Append(Tweens::LocalMove(lineUpSkelAnim, {3.5f, 0.66f}, 0.5f))
        .AppendCallback(this, [this] { SpawnLiquid(); })
        .Append(Tweens::LocalMoveX(lineUpSkelAnim, 3.75f, 0.3f))
        .OnComplete(this, [this] {
            // At time scale 0 the animations don't run by themselves; ShowProgress sets their time
            // from the push.
            _trackDownLine = lineDownSkelAnim->Play("on").SetTimeScale(0);
            _trackUpLine = lineUpSkelAnim->Play("on").SetTimeScale(0);
        });
}

void InjectionRinger::ShowProgress(float remainPer) {
    // The share of the push that fills the lower line, and is a second of either animation.
    constexpr float kLowerShare = 0.15f;
    _hotRingerActivity->SetFeelGoodLizard();
    // With 0.925 left, 0.075 is pushed and the lower line stands at 0.5; with 0.7 left, 0.3 is
    // pushed and the upper line stands at 1.
    const float pushed = 1 - remainPer;
    if (pushed <= kLowerShare) {
        _trackDownLine.SetTrackTime(pushed / kLowerShare);
    } else {
        _trackUpLine.SetTrackTime((pushed - kLowerShare) / kLowerShare);
    }
}

void InjectionRinger::EndInjectionRinger() {
    SpawnLiquid();
    PlaySound("hot_3_inject_pull_out");
    Sequence(this)
        .Append(Tweens::LocalMoveX(lineUpSkelAnim, 3.7f, 0.3f))
        .AppendInterval(0.5f)
        .AppendCallback(this, [] { PlaySound("hot_3_inject_disappear"); })
        .Append(Tweens::MoveX(this, _initPos.x + 3, 1).SetEase(Ease::InBack))
        .OnComplete(_hotRingerActivity, &HotRingerActivity::EndInjectionRinger);
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger
