/*
 * Runs one flea from growing in, through jumps between places, to its death by spray. It shares
 * the table of places with CatchFlea: a jump swaps one place for another, and death gives the last
 * one back. Spray time adds up over separate bursts, and reaching the limit stops the jumping
 * before the fall begins.
 */
#include "Scripts/08_Skin/03_Flea/JumpingFlea.h"

#include "Scripts/08_Skin/SkinParticles.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea {

REGISTER_COMPONENT(JumpingFlea);

void JumpingFlea::Describe(Fields<JumpingFlea>& fields) { REQUIRED_FIELDS(fleaSkelAnim); }

void JumpingFlea::OnCreate() {
    _bodyRigid2D = GetComponent<Rigidbody>();
    // Physics stays off until the flea has grown, so the spray cannot hit it earlier.
    _bodyRigid2D->SetSimulated(false);
    SetLocalScale(0);
    fleaSkelAnim->sortingOrder = _defaultOrder;
    fleaSkelAnim->Initialize(Random::Int(0, 2) == 0 ? "purple" : "red");
}

void JumpingFlea::InitJumpingFlea(Vec2 spawnSize) {
    // Overshoots by a tenth before settling: a small flea grows to 0.88 and then shrinks to 0.8.
    const Tween grow =
        Sequence(this).Append(Tweens::Scale(this, 1.1f * spawnSize, 0.4f)).Append(Tweens::Scale(this, spawnSize, 0.1f));
    grow.OnComplete(this, [this] {
        _bodyRigid2D->SetSimulated(true);
        fleaSkelAnim->PlayThenLoop("jump", "idle");
        Jump();
    });
}

Routine JumpingFlea::CJump() {
    while (true) {
        co_await Seconds(_jumpWaitDuration);
        _isJump = true;
        // The new place is drawn while the old one is still marked taken, so a jump never ends
        // where it began.
        const int left = std::exchange(myIndex, catchFlea->TakeFreePlace());
        catchFlea->emptyTargetArr[left] = true;
        const Ref<GameObject> place = catchFlea->fleaSpawnPos[myIndex];
        FlipScale(place);
        // With the new place as parent, the local target {} below is that place itself.
        SetParent(place);
        fleaSkelAnim->Loop("jump");
        fleaSkelAnim->sortingOrder = _highOrder;
        PlaySound("skin_4_bugs_jump");
        // The arc rises with the distance: a jump of 5 units is 1 unit high. It lasts 0.5 seconds,
        // well within the 2 second wait, so the flea lands before the next one.
        const float height = 0.2f * distance(Position(), place->Position());
        _jumpTween =
            Tweens::LocalJump(this, {}, height, 0.5f).SetEase(Ease::Linear).OnComplete(this, &JumpingFlea::Land);
    }
}

void JumpingFlea::Land() {
    fleaSkelAnim->sortingOrder = _defaultOrder;
    _isJump = false;
    fleaSkelAnim->Loop("idle");
}

void JumpingFlea::FlipScale(ObjectRef place) {
    const float width = std::abs(LocalScale().x);
    SetLocalScale({Position().x < place->Position().x ? -width : width, LocalScale().y});
}

void JumpingFlea::StackSprayDuration(Action dieCallback) {
    // A flea in the air keeps its jump animation, but its spray time still counts.
    if (!fleaSkelAnim->IsPlaying("die") && !_isJump) fleaSkelAnim->PlayThenLoop("die", "idle");
    // Keeps a dying flea from being counted twice.
    if (_isDie) return;
    _stackSprayDuration += Time::Delta();
    if (_stackSprayDuration < _dieDuration) return;
    Die();
    dieCallback();
}

void JumpingFlea::Die() {
    constexpr int kPuffOrder = 119;
    _isDie = true;
    _bodyRigid2D->SetSimulated(false);
    // In mid-jump myIndex already names the target, and the place left behind was freed at
    // take-off, so one release is enough.
    catchFlea->UpdateJumpingFleaList(*this);
    fleaSkelAnim->sortingOrder = _highOrder;
    // Without these two stops, a later jump could take another place, or Land could bring back the
    // idle loop during the fall.
    _jumpRoutine.Stop();
    _jumpTween.Kill();
    fleaSkelAnim->Loop("die");
    SpawnParticle(kFleaGone, Position(), {}, kPuffOrder);
    PlaySound("skin_4_bugs_die");
    Tweens::Rotate(this, -540, 1, Turn::Full).SetEase(Ease::Linear);
    // The object is destroyed only after the fall, which lasts as long as the spin of one and a
    // half turns.
    Tweens::MoveY(this, -(RealSize().y + 3), 1).SetEase(Ease::Linear).OnComplete(this, [this] { Object().Destroy(); });
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea
