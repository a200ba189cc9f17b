#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

// The ultrasound screen. Its children: 0 the picture of the eggs, 1 the snow over it, 2 the moving filter, 3 the burst
// of its switching on. The snow clears as the gel spreads.
class UltraSonicMonitor : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

    Tween InScene();
    Tween OutScene();
    void MonitorOn() { StartRoutine(CMonitorOn()); }
    Routine CMonitorOn();
    // The share of the gel spread so far.
    void SetScreenAlpha(float v);
    Tween EndSonic();

    static void Describe(Fields<UltraSonicMonitor>& fields);

private:
    static constexpr const char* _filterNameBase = "surgery_j_monitor_filter_{0}";
    static constexpr const char* _on = "on";

    Routine CFilterAnim();
    void ShowFilter();

    Ref<SpriteRenderer> _screenSr, _filterSr;
    Ref<SkeletonAnimation> _onSkelAnim;
    Asset<Atlas> _birthAtlas;
    int _filterIndex = 0;
    RoutineHandle _filterCycle;
    float _outX = 0;
    bool _screenClearing = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
