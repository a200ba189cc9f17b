/*
 * Extends the looping picture with a slider and the step it moves by.
 */
#pragma once

#include "Engine/Ui/Slider.h"
#include "Module/ScreenEffect/Scripts/Effect/LoadingFrames.h"

namespace Brelo::Module::ScreenEffect {

// The loading screen with a progress bar.
class LoadingProgress : public LoadingFrames {
public:
    static void Describe(Fields<LoadingProgress>& fields);

    Ref<Slider> StartAnimation(float frameRate, float sliderMoveAmount, bool autoSliding);
    void Reset() override;

    Ref<Slider> slider;
    // Share of the bar added each tick; StartAnimation replaces it and Reset clears it.
    float SliderMoveAmount = 0.05f;

private:
    Routine CLoopRefreshSlider();
};

}  // namespace Brelo::Module::ScreenEffect
