#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_97_Run {

class ConveyorFootSpawner;

// A footprint that rides the belt until it is tapped or has left the screen.
class TouchFoot : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

    void InitFoot(Ref<ConveyorFootSpawner> spawner, bool canTouch);
    // It glows from now on.
    void PlayTouchGuide();
    void OnPressFoot();
    // The tutorial's tap, which counts for nothing.
    void TutoTouchFoot();

private:
    void Burst();

    Ref<SpriteRenderer> _footSr;
    Ref<UserInput> _footInput;
    Ref<ConveyorFootSpawner> _footSpawner;
    float _destroyX = 0;
    bool _playGuide = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_97_Run
