#include "Scripts/Common/TrashBox.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::Common {

namespace {
constexpr float kMoveSeconds = 0.5f;
}

REGISTER_COMPONENT(TrashBox);

void TrashBox::Describe(Fields<TrashBox>& fields) {
    fields.Required("targetY", &TrashBox::targetY).Required("trashTargetPos", &TrashBox::trashTargetPos);
    fields.Required("endParticle", &TrashBox::endParticle).Optional("appearSoundKey", &TrashBox::appearSoundKey);
    fields.Optional("disappearSoundKey", &TrashBox::disappearSoundKey);
}

void TrashBox::OnCreate() {
    _trashBoxCollider = GetComponent<BoxCollider>();
    _trashBoxCollider->SetEnabled(false);
    _startPos = {Position().x, -(RealSize().y + 5)};
    SetPosition(_startPos);
}

Tween TrashBox::BoxIn() {
    PlaySound(appearSoundKey);
    _rise.Kill();
    return _rise = Tweens::MoveY(this, targetY, kMoveSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
        _trashBoxCollider->SetEnabled(true);
    });
}

Tween TrashBox::BoxOut(ObjectRef trash, Action highestCallback, Action trashInEndCallback) {
    // A rise asked for again just before the drop would open the leaving bin at its end.
    _rise.Kill();
    _trashBoxCollider->SetEnabled(false);
    return Swallow(trash, highestCallback, {this, [this, trashInEndCallback] { BoxOut(trashInEndCallback); }});
}

void TrashBox::ThrowTrash(ObjectRef trash, Action highestCallback, Action trashInEndCallback) {
    Swallow(trash, highestCallback, {this, [this, trashInEndCallback] {
                                         _trashBoxCollider->SetEnabled(true);
                                         trashInEndCallback();
                                     }});
}

Tween TrashBox::BoxOut(Action boxOutCallback) {
    _rise.Kill();
    _trashBoxCollider->SetEnabled(false);
    PlaySound(disappearSoundKey);
    return Tweens::MoveY(this, _startPos.y, kMoveSeconds).SetEase(Ease::InBack).OnComplete(boxOutCallback);
}

// A later bounce simply draws over an earlier one. Killing the earlier would lose the end action that waits on it.
Tween TrashBox::Swallow(ObjectRef trash, Action highestCallback, Action afterBounce) {
    Tweens::Scale(trash, 0.2f, kMoveSeconds);
    const Tween jump =
        UISetter::CustomLocalJumpSequence(trash, trashTargetPos->LocalPosition(), 2, kMoveSeconds, highestCallback);
    // The sequence is the bin's, so that an item destroyed on its way in is still reported.
    return Sequence(this).Append(jump).AppendCallback(this, [this, afterBounce] {
        endParticle.Instantiate(trashTargetPos->Position() + Vec2(0, 1), trashTargetPos);
        UISetter::BounceSequence(this, {1, 1}).SetAutoKill(true).OnComplete(afterBounce).Play();
    });
}

}  // namespace Pomuru_Vetaria::Scripts::Common
