/*
 * Declares a hint that circles once or without end, as `loop` says, and can be started and stopped
 * by hand.
 */
#pragma once

#include "Module/HandsGuide/Scripts/HandsGuide.h"

namespace Brelo::Module::HandsGuide::Scripts {

// Go all the way round, clockwise.
class HandsGuideAllSide : public HandsGuide {
public:
    static void Describe(Fields<HandsGuideAllSide>& fields);
    void OnCreate() override;
    void StartHandGuide() override;
    void StopHandGuide() override;

    float radius = 1;
    float rotateDuration = 1;
    // In degrees and positive; Play negates it to turn clockwise.
    float rotateAngle = 360;
    Ref<GameObject> circle;
    Ref<GameObject> pivot;
    Ref<GameObject> handle;

private:
    void Play() override;
    void Stop() override;

    Tween _playAuto;
};

}  // namespace Brelo::Module::HandsGuide::Scripts
