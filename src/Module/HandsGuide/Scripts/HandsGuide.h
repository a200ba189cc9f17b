#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/TrailRenderer.h"
#include "Engine/Tween/Tween.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::HandsGuide::Scripts {

// An animated hand that shows a gesture. Game code shows and hides a hint by switching its object.
class HandsGuide : public Component {
public:
    static void Describe(Fields<HandsGuide>& fields);

    virtual void StartHandGuide();
    virtual void StopHandGuide();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool playOnWake = true;
    bool loop = true;
    std::string tweenGuideSoundKey;
    float loopInterval = 3;
    float startDelay = 1;
    Curve animationCurve;
    // Marks the motions of the looping play.
    std::string tweenId;

protected:
    // The start step and the stop step of a kind.
    virtual void Play() {}
    virtual void Stop() {}
};

// What the hints with a hand and a clip share.
class SoundingHandsGuide : public HandsGuide {
public:
    static void Describe(Fields<SoundingHandsGuide>& fields);
    void OnCreate() override;

    Ref<GameObject> handle;
    Asset<AudioClip> audioClip;

protected:
    void Play() override;
    void Stop() override;
    virtual Routine CPlayAuto() = 0;
    virtual void PlayOnce() = 0;

    Ref<SpriteRenderer> Hand() const { return handle->GetComponentInChildren<SpriteRenderer>(true); }

    RoutineHandle _cPlayAuto;
    Ref<AudioSource> _audioSource;
};

// The hand's trail, which can be switched off and on again.
class HintTrail {
public:
    // A trail's width does not follow its object's scale, so the hint's is applied here.
    void Take(Ref<TrailRenderer> trail, float scale);
    void On() const { _trail->time = _originTrailTime; }
    void Off() const { _trail->time = -1; }

private:
    Ref<TrailRenderer> _trail;
    float _originTrailTime = 0;
    float _originTrailStartWidth = 0;
};

}  // namespace Brelo::Module::HandsGuide::Scripts
