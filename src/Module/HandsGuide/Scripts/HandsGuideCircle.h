/*
 * Declares the arc hint, which supplies the looping and the single play that SoundingHandsGuide
 * leaves open.
 */
#pragma once

#include "Module/HandsGuide/Scripts/HandsGuide.h"

namespace Brelo::Module::HandsGuide::Scripts {

// Swing along an arc and back.
class HandsGuideCircle : public SoundingHandsGuide {
public:
    static void Describe(Fields<HandsGuideCircle>& fields);
    void OnCreate() override;
    void StartHandGuide() override;
    void StopHandGuide() override;

    float radius = 1;
    float rotateDuration = 1;
    float rotateAngle = 60;
    Ref<GameObject> circle;
    Ref<GameObject> pivot;
    Ref<TrailRenderer> trailRenderer;

private:
    void Stop() override;
    Routine CPlayAuto() override;
    void PlayOnce() override;
    // The pause follows the turn inside the sequence, so a loop repeats it with each round.
    Tween Swing(float pause);

    HintTrail _trail;
};

}  // namespace Brelo::Module::HandsGuide::Scripts
