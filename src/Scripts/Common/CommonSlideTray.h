#pragma once

#include "Scripts/Common/SlidingTray.h"

namespace Scripts::Common {

// A tray that makes its items when it is initialised, and has a wave that invites a touch.
class CommonSlideTray : public SlidingTray {
public:
    void OnCreate() override { Park(4); }

    void InitSlideTray(const Asset<Atlas>& atlas, std::string_view spriteName);
    void SetWaveGuide(bool isActive) { isActive ? _waveGuide.Play() : _waveGuide.Rewind(); }
    void KillWaveGuide() { _waveGuide.Rewind().Kill(); }

    std::vector<Ref<GameObject>> onTrayObjects;

private:
    std::vector<Ref<GameObject>>& Items() override { return onTrayObjects; }

    Tween _waveGuide;
};

}  // namespace Scripts::Common
