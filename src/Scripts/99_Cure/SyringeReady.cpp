/*
 * Plays the filling of the syringe inside the popup. CReadySyringe brings in the bottle and then
 * the syringe, and ReadySuction opens the plunger to touch after showing the hint once. The stick
 * methods follow the pull, and CEndSyringe closes the step and hands over to the bundle.
 * _suctionGuide holds first the single hint and later the looping one, so a grab stops whichever
 * is current.
 */
#include "Scripts/99_Cure/SyringeReady.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

REGISTER_COMPONENT(SyringeReady);

void SyringeReady::Describe(Fields<SyringeReady>& fields) {
    fields.Base<WithPlunger>();
    REQUIRED_FIELDS(cureActingBundle, medicineBottleSkelAnim, rumiSkelAnim, syringe, particlePos);
    OPTIONAL_FIELDS(syringeReady, rumiTalk, rumiEndTalk, grabStick, stickGuide, syringePull, syringePullOut);
}

void SyringeReady::OnCreate() {
    WithPlunger::OnCreate();
    // Waits 4 units above its place until SyringeIn lowers it to 0.
    syringe->SetLocalY(4);
    // Built while the stick is at rest, so the hint swings about that height, and paused until
    // ReadySuction plays it.
    _suctionGuide = SetInjectionGuideSeq(syringeStick->LocalPosition(), 0, false).Pause();
}

Routine SyringeReady::CReadySyringe() {
    co_await MedicineBottleInScene();
    medicineBottleSkelAnim->PlayThenLoop(_wave, _idle);
    SyringeIn();
}

Tween SyringeReady::MedicineBottleInScene() {
    PlaySound(syringeReady);
    // Placed outside first, at x = 24 for a width of 20, so that the slide starts out of view.
    // OutBack carries it a little past 0.22 before it settles.
    medicineBottleSkelAnim->Object().SetX(RealSize().x + 4);
    return Tweens::MoveX(medicineBottleSkelAnim, 0.22f, 0.7f).SetEase(Ease::OutBack);
}

void SyringeReady::SyringeIn() {
    // The parts run one after another for 1 second in all: 0.5 to come down, then the sparkle and
    // the wave, then 0.2 to squash and 0.3 to recover. The plunger step starts only after that.
    Sequence(this)
        .Append(Tweens::LocalMoveY(syringe, 0, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(this,
                        [this] {
                            Sparkle();
                            medicineBottleSkelAnim->PlayThenLoop(_wave, _idle);
                        })
        .Append(Tweens::Scale(syringe, {1.05f, 0.95f}, 0.2f))
        .Append(Tweens::Scale(syringe, 1, 0.3f))
        .OnComplete(this, &SyringeReady::ReadySuction);
}

void SyringeReady::ReadySuction() {
    Tweens::LocalMoveY(this, -1.8f, 0.3f).OnComplete(this, [this] {
        Sparkle();
        RumiSays(rumiTalk);
        _suctionGuide.Play().OnComplete(this, [this] {
            SetStickTouch(true);
            KeepHinting();
        });
    });
}

// One swing takes 4 * 0.15 = 0.6 seconds: from a height of 2 it goes to 2.1, 2, 1.9 and back to 2,
// so loops join without a jump. The delay is part of the sequence and is repeated with it, so a
// looping hint with a delay of 3 swings once every 3.6 seconds.
Tween SyringeReady::SetInjectionGuideSeq(Vec2 startPos, float prevDelay, bool loop) {
    const Tween hint = Sequence(this).AppendInterval(prevDelay).AppendCallback(this, [this] { PlaySound(stickGuide); });
    for (const float offset : {0.1f, 0.0f, -0.1f, 0.0f}) {
        hint.Append(Tweens::LocalMoveY(syringeStick, startPos.y + offset, 0.15f).SetEase(Ease::Linear));
    }
    return hint.SetLoops(loop ? kEndless : 1);
}

// Built anew from where the stick stands now, as a release can leave it half pulled.
void SyringeReady::KeepHinting() { _suctionGuide = SetInjectionGuideSeq(syringeStick->LocalPosition(), 3, true); }

void SyringeReady::GrabSyringeStick(UserInput& stick) {
    PlaySound(grabStick);
    WithPlunger::GrabSyringeStick(stick);
    _suctionGuide.Rewind().Kill();
}

void SyringeReady::DragSyringeStick(UserInput& stick) {
    // The sound paces the sparkle: both come again only when the last playing has ended, not at
    // each drag call. With no sound key set, neither comes.
    if (!syringePull.empty() && !IsSoundPlaying(syringePull)) {
        PlaySound(syringePull);
        Sparkle();
    }
    WithPlunger::DragSyringeStick(stick);
}

void SyringeReady::ReleaseSyringeStick(UserInput&) {
    if (!_suctionEnd) KeepHinting();
}

Routine SyringeReady::CEndSyringe() {
    StopSound(syringePull);
    // Set first, or the release would start the hint again.
    _suctionEnd = true;
    // The child may still be holding the stick when the pull is complete, so the press is ended
    // here.
    InputManager::Instance().InputRelease();
    Sparkle();
    SetStickTouch(false);
    syringeStick->RemoveAllListeners();
    _suctionGuide.Kill();
    UISetter::ReleaseScaleEvent(medicineBottleSkelAnim);
    co_await medicineBottleSkelAnim->Play(_wave);

    RumiSays(rumiEndTalk);
    medicineBottleSkelAnim->Loop(_idle);
    PlaySound(syringePullOut);
    // The voice and the pull-out sound run while the syringe rises; the pause after it leaves a
    // moment before the popup closes.
    co_await Tweens::LocalMoveY(syringe, 1.5f, 0.5f);
    co_await Seconds(0.6f);
    // On the bundle, since this object goes off with the popup.
    cureActingBundle->ReadyToInjection();
}

void SyringeReady::RumiSays(const std::string& soundKey) {
    PlaySound(soundKey);
    rumiSkelAnim->PlayThenLoop(fmt::format(_cureRumiAnimBase, _talk), fmt::format(_cureRumiAnimBase, _idle));
}

void SyringeReady::Sparkle() {
    cureActingBundle->CureSpawnParticleEffect(CureActingBundle::kSparkleParticle, particlePos->Position());
}

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
