/*
 * Drives the ultrasound screen, which waits off to the left until InScene. MonitorOn plays the
 * burst, then starts a filter cycle that swaps sprites independently of the snow. The probe feeds
 * SetScreenAlpha to thin the snow, and at the end EndSonic fades the filter before OutScene
 * returns the monitor to _outX.
 */
#include "Scripts/12_Birth/02_LayEgg/UltraSonicMonitor.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

REGISTER_COMPONENT(UltraSonicMonitor);

void UltraSonicMonitor::Describe(Fields<UltraSonicMonitor>& fields) { SCENE_METHODS(MonitorOn); }

void UltraSonicMonitor::OnCreate() {
    _outX = -(RealSize().x + 5);
    Object().SetX(_outX);
    if (Object().ChildCount() < 4) throw std::runtime_error("the monitor has a picture, snow, a filter and a burst");
    _screenSr = Object().Child(1).GetComponent<SpriteRenderer>();
    _filterSr = Object().Child(2).GetComponent<SpriteRenderer>();
    _onSkelAnim = Object().Child(3).GetComponent<SkeletonAnimation>();
}

void UltraSonicMonitor::OnFirstFrame() {
    _birthAtlas = MasterScene::Current()->GetSpriteAtlas();
    ShowFilter();
}

void UltraSonicMonitor::ShowFilter() {
    UISetter::SetSprite(_filterSr, _birthAtlas, fmt::format(fmt::runtime(_filterNameBase), _filterIndex));
}

Tween UltraSonicMonitor::InScene() { return Tweens::MoveX(this, -5.23f, 1).SetEase(Ease::OutBack); }

Routine UltraSonicMonitor::CMonitorOn() {
    PlaySound("birth_3_monitor_on");
    co_await _onSkelAnim->Play(_on);
    _filterCycle = StartRoutine(CFilterAnim());
    _onSkelAnim->SetActive(false);
}

Routine UltraSonicMonitor::CFilterAnim() {
    while (true) {
        co_await Seconds(0.3f);
        // The index runs 0, 1, 2 and back to 0, a step every 0.3 seconds, and ShowFilter puts it
        // into the sprite name.
        _filterIndex = _filterIndex >= 2 ? 0 : _filterIndex + 1;
        ShowFilter();
    }
}

void UltraSonicMonitor::SetScreenAlpha(float v) {
    if (v >= 0.95f) {
        if (!_screenClearing) Tweens::Fade(_screenSr, 0, 0.2f);
        _screenClearing = true;
        return;
    }
    _screenSr->color = {1, 1, 1, 1 - v};
}

Tween UltraSonicMonitor::EndSonic() { return Tweens::Fade(_filterSr, 0, 0.5f); }

Tween UltraSonicMonitor::OutScene() {
    PlaySound("birth_3_monitor_disappear");
    return Tweens::MoveX(this, _outX, 1).SetEase(Ease::InBack);
}

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
