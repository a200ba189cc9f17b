/*
 * Runs a progress bar beside the looping picture, each in a routine of its own at the shared frame
 * rate.
 */
#include "Module/ScreenEffect/Scripts/Effect/LoadingProgress.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::ScreenEffect {

REGISTER_COMPONENT(LoadingProgress);

void LoadingProgress::Describe(Fields<LoadingProgress>& fields) {
    fields.Base<LoadingFrames>().Required("slider", &LoadingProgress::slider);
}

Ref<Slider> LoadingProgress::StartAnimation(float frameRate, float sliderMoveAmount, bool autoSliding) {
    SliderMoveAmount = sliderMoveAmount;
    StartFrames(frameRate);
    // Without autoSliding the bar stays still until the caller moves the returned slider.
    if (autoSliding) StartRoutine(CLoopRefreshSlider());
    return slider;
}

void LoadingProgress::Reset() {
    LoadingFrames::Reset();
    slider->SetValue(0);
    SliderMoveAmount = 0;
}

Routine LoadingProgress::CLoopRefreshSlider() {
    while (true) {
        co_await NextTick();
        slider->SetValue(slider->Value() + SliderMoveAmount);
        // Steps of 0.05 at 10 frames a second fill the bar in about two seconds; on reaching 1 it
        // starts over in the same step.
        if (slider->Value() >= 1) slider->SetValue(0);
    }
}

}  // namespace Brelo::Module::ScreenEffect
