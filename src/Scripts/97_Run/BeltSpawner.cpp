/*
 * Lays ten belt segments in a row and moves them right at the footprints' speed until the game
 * ends.
 */
#include "Scripts/97_Run/BeltSpawner.h"

namespace Pomuru_Vetaria::Scripts::_97_Run {

REGISTER_COMPONENT(BeltSpawner);

void BeltSpawner::Describe(Fields<BeltSpawner>& fields) { REQUIRED_FIELDS(beltPref, footSpawner); }

void BeltSpawner::InitSpawnBelt() {
    for (int i = 0; i < _initSpawnCnt; ++i)
        _beltList.push_back(beltPref.Instantiate(Position() + Vec2(i * _interval, 0), this));
}

void BeltSpawner::OnUpdate() {
    if (footSpawner->bEnd) return;
    const Vec2 step = kRight * footSpawner->speedValue * Time::Delta();
    for (const Ref<GameObject>& segment : _beltList) segment->SetPosition(segment->Position() + step);
    if (_beltList.back()->LocalPosition().x < _interval * _initSpawnCnt) return;
    // Placed from the front segment to keep the overshoot: with the last at 20.3 and the front at
    // 2.3, it lands at 0.3 and leaves no gap.
    _beltList.back()->SetLocalPosition(_beltList.front()->LocalPosition() + kLeft * _interval);
    std::ranges::rotate(_beltList, _beltList.end() - 1);
}

}  // namespace Pomuru_Vetaria::Scripts::_97_Run
