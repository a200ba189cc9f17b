/*
 * Runs one worm from its making to its end. OnCreate finds the collider and the skeleton, and
 * InitWorm, which needs both the skeleton and a chosen size, starts two separate loops: one for
 * the idle animations, one for the walk. Contact with a pill stops both loops and fades the worm
 * out.
 */
#include "Scripts/11_Stomach/05_Intestine/IntestineWorm.h"

#include "Scripts/11_Stomach/05_Intestine/PillController.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_05_Intestine {

REGISTER_COMPONENT(IntestineWorm);

void IntestineWorm::Describe(Fields<IntestineWorm>&) {}

void IntestineWorm::OnCreate() {
    _wormCollider = GetComponent<Collider>();
    _wormSkelAnim = GetComponentInChildren<SkeletonAnimation>();
    _wormMr = _wormSkelAnim;
}

void IntestineWorm::InitWorm(bool isSmall) {
    constexpr int kWormOrder = 10;
    // The upper bound is left out of the draw, so three skins give the indices 0 to 2.
    _wormSkelAnim->Initialize(_skinName[Random::Int(0, static_cast<int>(_skinName.size()))]);
    _wormSkelAnim->Loop(_idle01);
    _wormSkelAnim->sortingOrder = kWormOrder;
    // Stored before StartWandering, which builds its mirrored scales from it.
    _currScale = isSmall ? kSmallScale : kBigScale;
    Object().SetLocalScale(_currScale);
    _randomIdleAnim = StartRoutine(CRandomIdle());
    StartWandering();
}

Routine IntestineWorm::CRandomIdle() {
    for (;;) {
        co_await Seconds(Random::Float(2, 4));
        _wormSkelAnim->PlayThenLoop(_idle02, _idle01);
    }
}

// Half a unit one way, back past the start, and home again, with the same pauses every time round.
void IntestineWorm::StartWandering() {
    constexpr float kReach = 0.5f, kMoveSeconds = 2;
    const float x0 = Object().LocalPosition().x;
    const bool right = Random::Int(0, 2) == 0;
    const float s = _currScale;
    const float w1 = static_cast<float>(Random::Int(2, 4)), w2 = static_cast<float>(Random::Int(2, 4)),
                w3 = static_cast<float>(Random::Int(2, 4));
    // A negative x scale mirrors the worm. A small one that starts to the right faces {0.7, 0.7}
    // and turns to {-0.7, 0.7}.
    const Vec2 facing{right ? s : -s, s}, away{right ? -s : s, s};
    // From x0 = 1 to the right, the stops are 1.5, 0.5 and 1. The middle leg is twice as long in
    // the same two seconds, so it goes twice as fast.
    _randomMoveSeq = Sequence(this)
                         .AppendInterval(w1)
                         .AppendCallback(this, [this, facing] { Object().SetLocalScale(facing); })
                         .Append(Tweens::LocalMoveX(this, right ? x0 + kReach : x0 - kReach, kMoveSeconds))
                         .AppendInterval(w2)
                         .AppendCallback(this, [this, away] { Object().SetLocalScale(away); })
                         .Append(Tweens::LocalMoveX(this, right ? x0 - kReach : x0 + kReach, kMoveSeconds))
                         .AppendInterval(w3)
                         .AppendCallback(this, [this, facing] { Object().SetLocalScale(facing); })
                         .Append(Tweens::LocalMoveX(this, x0, kMoveSeconds))
                         .SetLoops(-1);
}

void IntestineWorm::OnContactBegin(Collider& other) {
    const Ref<PillController> pill = other.Object().GetComponent<PillController>();
    if (!pill) return;
    // Switched off first, so that the pill cannot hit and count the same worm again during the
    // fade.
    _wormCollider->SetEnabled(false);
    pill->PlayPunch();
    PlaySound("stomach_4_virus_die");
    // Left running, this routine could put an idle animation over the dying one.
    _randomIdleAnim.Stop();
    _randomMoveSeq.Kill();
    _wormSkelAnim->Loop(_die);
    Tweens::Float(this, 1, 0, 0.5f, [this](float alpha) { _wormSkelAnim->SetAlpha(alpha); }).OnComplete(this, [this] {
        Object().SetActive(false);
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_05_Intestine
