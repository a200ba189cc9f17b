/*
 * Gives the gesture hints their common behaviour: switching one on calls Play if playOnWake is
 * set, and switching it off calls Stop. SoundingHandsGuide adds an audio source and chooses
 * between a single play and a looping routine, and HintTrail remembers a trail's time and scaled
 * width.
 */
#include "Module/HandsGuide/Scripts/HandsGuide.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::HandsGuide::Scripts {

void HandsGuide::Describe(Fields<HandsGuide>& fields) {
    using Self = HandsGuide;
    fields.Optional("playOnWake", &Self::playOnWake).Optional("loop", &Self::loop);
    fields.Optional("loopInterval", &Self::loopInterval).Optional("startDelay", &Self::startDelay);
    fields.Optional("tweenGuideSoundKey", &Self::tweenGuideSoundKey).Optional("animationCurve", &Self::animationCurve);
    fields.Method("StartHandGuide", &Self::StartHandGuide).Method("StopHandGuide", &Self::StopHandGuide);
}

void HandsGuide::StartHandGuide() { Log::Debug("StartHandGuide"); }
void HandsGuide::StopHandGuide() { Log::Debug("StopHandGuide"); }
// Built from the component's own life, so that killing by this id does not end the motions of
// another hint.
void HandsGuide::OnCreate() { tweenId = fmt::format("hint {}.{}", GetLife().slot, GetLife().generation); }

void HandsGuide::OnEnable() {
    if (playOnWake) Play();
}

void SoundingHandsGuide::Describe(Fields<SoundingHandsGuide>& fields) {
    fields.Base<HandsGuide>().Required("handle", &SoundingHandsGuide::handle);
    fields.Optional("audioClip", &SoundingHandsGuide::audioClip);
}

void SoundingHandsGuide::OnCreate() {
    HandsGuide::OnCreate();
    _audioSource = Object().AddComponent<AudioSource>();
    _audioSource->clip = audioClip;
}

void SoundingHandsGuide::Play() {
    if (!loop) return PlayOnce();
    // A second start must not leave a loop running that nothing can stop.
    SoundingHandsGuide::Stop();
    _cPlayAuto = StartRoutine(CPlayAuto());
}

// Both steps are needed, as the routine may still be waiting to start the motion, or the motion
// may already run without it.
void SoundingHandsGuide::Stop() {
    Tweens::KillId(tweenId);
    _cPlayAuto.Stop();
}

void HintTrail::Take(Ref<TrailRenderer> trail, float scale) {
    _trail = trail;
    _originTrailTime = trail->time;
    // A width of 2 at a scale of 0.5 becomes 1. The result is written back to the trail, so taking
    // the same trail twice would scale it twice.
    _originTrailStartWidth = trail->startWidth * scale;
    trail->startWidth = _originTrailStartWidth;
}

}  // namespace Brelo::Module::HandsGuide::Scripts
