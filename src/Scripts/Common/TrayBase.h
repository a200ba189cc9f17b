#pragma once

#include "Scripts/Common/SlidingTray.h"

namespace Scripts::Common {

// A tray that makes its items on its first frame; InitTray must come before that.
class TrayBase : public SlidingTray {
public:
    static void Describe(Fields<TrayBase>& fields);
    void OnCreate() override { Park(3); }
    void OnFirstFrame() override { SpawnAll(); }

    void InitTray(Asset<Atlas> atlas);
    void PlayWaveGuide();
    void StopWaveGuide() { waveGuideSeq.Rewind(); }
    void KillWaveGuide() { waveGuideSeq.Rewind().Kill(); }

    bool objectGrab = false;
    bool isEnd = false;
    std::string traySpriteName;
    Asset<Atlas> spriteAtlas;
    std::vector<Ref<GameObject>> onTrayObjectList;
    // The scene builds it.
    Tween waveGuideSeq;

private:
    std::vector<Ref<GameObject>>& Items() override { return onTrayObjectList; }
};

}  // namespace Scripts::Common
