/*
 * Steers the lens by the first pointer and shakes it as a hint between touches. Each frame
 * OnUpdate reads the pointer's phase: a press ends the hint and may lock the lens, a lift unlocks
 * it and brings the hint back, and otherwise Follow moves it. Follow goes a share of the way and
 * has Bounded check each axis. SetActiveFinder gates all of this through _canMove.
 */
#include "Scripts/14_Ear/02_EarBacteria/EarBacteriaFinder.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/EventSystem.h"
#include "Scripts/14_Ear/02_EarBacteria/EarBacteria.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria {

REGISTER_COMPONENT(EarBacteriaFinder);

void EarBacteriaFinder::Describe(Fields<EarBacteriaFinder>& fields) {
    OPTIONAL_FIELDS(speed);
    SCENE_METHODS(SetGuide, KillGuide);
}

void EarBacteriaFinder::OnCreate() {
    _finderCollider2D = GetComponent<Collider>();
    _boundary = RealSize();
}

void EarBacteriaFinder::SetGuide() {
    // A hint that is still running is rewound first, so that the new shake starts from the true
    // resting place.
    KillGuide();
    _guideSeq = UISetter::TweenShakeLoop(this, "ear_5_otoscope_guide", 1);
}

// The hint is put back to its start, so that the lens rests where it was before it shook.
void EarBacteriaFinder::KillGuide() { _guideSeq.Rewind().Kill(); }

void EarBacteriaFinder::SetActiveFinder(bool active) {
    _canMove = active;
    _finderCollider2D->SetEnabled(active);
}

void EarBacteriaFinder::OnUpdate() {
    if (!_canMove) return;
    const std::vector<Touch>& pointers = Engine::Input::Pointers();
    if (pointers.empty()) return;
    const Touch& pointer = pointers.front();
    const bool overUi = EventSystem::IsOverUi(pointer.position);
    const Vec2 world = CommonUtil::MainCamera()->ScreenToWorld(pointer.position);
    if (pointer.phase == TouchPhase::Began && !overUi) {
        KillGuide();
        const Ref<Collider> under = Physics::OverlapPoint(world);
        if (under && under->Object().GetComponentInParent<EarBacteria>()) {
            _bKillTouch = true;
            return;
        }
    }
    // Comes before the lock and the UI test, so that a lift over a button or a germ still clears
    // the lock.
    if (pointer.IsOver()) {
        SetGuide();
        _bKillTouch = false;
        return;
    }
    if (_bKillTouch || overUi) return;
    Follow(world);
}

void EarBacteriaFinder::Follow(Vec2 pointer) {
    const float step = speed * Time::Delta();
    const Vec2 lens = Position();
    // At speed 1 and a frame of 0.02 s the step is 0.02: a finger within 0.04 units moves nothing,
    // and one 3 units away draws the lens 0.06. The clamp keeps a long frame from overshooting.
    if (distance(lens, pointer) <= 2 * step) return;
    SetPosition(Bounded(lens + Clamp01(step) * (pointer - lens)));
}

Vec2 EarBacteriaFinder::Bounded(Vec2 wanted) const {
    const Vec2 lens = Position();
    const float right = _boundary.x - kSideMargin, top = _boundary.y - kTopMargin,
                bottom = -(_boundary.y - kBottomMargin);
    // With a boundary of 5 the side limit is 4.1. A lens at 4.5 may go back to 4.3, but a wish for
    // 4.6 leaves x at 4.5.
    const bool xOut = std::abs(wanted.x) > right && std::abs(wanted.x) > std::abs(lens.x);
    const bool yOut = (wanted.y > top && wanted.y > lens.y) || (wanted.y < bottom && wanted.y < lens.y);
    return {xOut ? lens.x : wanted.x, yOut ? lens.y : wanted.y};
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria
