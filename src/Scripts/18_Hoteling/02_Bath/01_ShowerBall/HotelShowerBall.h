#pragma once

#include "Scripts/18_Hoteling/02_Bath/HotelBathAnimal.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_01_ShowerBall {

// The soapy ball. Every bubble of the guest's body that it touches turns to foam; after the last it flies away and the
// bubble game begins.
class HotelShowerBall : public GrabObjectBase {
public:
    static void Describe(Fields<HotelShowerBall>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { RefreshGrabInput(Ref<Renderer>(_showerBallSkelAnim)); }
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;
    void OnUpdate() override;

    int RemainCount() const { return _bubbleRemainCount; }
    // Once the ball has been taken, a spot still to foam sparkles after this long without a new one.
    static constexpr float kSpotHintPause = 5;

    Ref<HotelBathAnimal> bathAnimal;
    Ref<LoopParticleOnOff> bubbleTail;

private:
    static constexpr auto _idle = "idle", _on = "on";

    Ref<SkeletonAnimation> _showerBallSkelAnim;
    int _bubbleRemainCount = 0;
    bool _counting = false;
    float _sinceFoam = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_01_ShowerBall
