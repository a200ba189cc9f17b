#pragma once

#include "Scripts/17_Fur/02_FurHotel/FurHotelRabbit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_02_Scratcher {

// The scratcher that the child taps. Quick taps spin it faster, and the rabbit plays along, until its gauge is full.
class FurScratcher : public Component {
public:
    static constexpr std::array kSpeeds{1.0f, 1.5f, 2.0f};
    // Taps in a run at which the next speed begins.
    static constexpr int kMiddleTaps = 5, kFastTaps = 10;

    static void Describe(Fields<FurScratcher>& fields);
    void OnCreate() override;

    Tween InScene();
    // The speed for so many taps in a run; with the sound of that speed unless soundSkip.
    static float GetSpeed(int stack, bool soundSkip = false);

    int StackTouch() const { return _stackTouch; }
    bool CanTouch() const { return _canTouch; }

    Ref<Gauge> gauge;
    Ref<FurHotelRabbit> rabbit;

private:
    static constexpr auto _on = "on";

    void OnPress();
    void OnRelease();
    void ScratcherPlay();
    void EndScratcher(int value);
    Tween SlowDown();
    Routine CBlockTouch();
    Routine CScratcherStop();
    void OutScene();

    Ref<SkeletonAnimation> _scratcherSkelAnim;
    Ref<UserInput> _input;
    Vec2 _initPos;
    bool _canTouch = true;
    RoutineHandle _scratcherStopCor;
    int _stackTouch = 0;
    TrackEntry _trackRabbitPlay;
    Tween _scratcherDelayStop;
    Tween _touchGuideSeq;
    float _scratcherStopDelay = 0.5f;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_02_Scratcher
