/*
 * Collects its child objects as tartar pieces and takes them off in child order as drilling time
 * adds up. _currIndex marks the piece in work and indexes both lists, which OnCreate fills in
 * step. The time belongs to the bundle and not to a contact, so drilling that breaks off goes on
 * later from where it was.
 */
#include "Scripts/09_Teeth/02_RemoveTartar/TartarBundle.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_02_RemoveTartar {

REGISTER_COMPONENT(TartarBundle);

void TartarBundle::Describe(Fields<TartarBundle>& fields) { OPTIONAL_FIELDS(particleOrder); }

void TartarBundle::OnCreate() {
    _tartarRigid = GetComponent<Rigidbody>();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        GameObject& piece = Object().Child(i);
        _tartarList.emplace_back(piece);
        const Ref<Collider> collider = piece.GetComponent<Collider>();
        // A piece without a collider still adds its null entry, so that one index means the same
        // piece in both lists.
        _collider2Ds.push_back(collider);
        if (collider) collider->SetEnabled(true);
    }
}

void TartarBundle::StackRemoveTartar(Action removeCallback, bool immediatelyRemove) {
    if (_currIndex >= static_cast<int>(_tartarList.size())) return;
    _currStackTime += Time::Delta();
    const Ref<GameObject> piece = _tartarList[_currIndex];
    // Spawned only while the reference is empty, so that a contact step does not add an effect
    // each time.
    if (!_tartarParticle) _tartarParticle = SpawnParticle(kDrilling, piece->Position(), this, particleOrder);
    if (_currStackTime < kRemoveTime) return;

    // Time beyond the limit is dropped and not carried over: a piece that comes off at 0.72 s
    // gives the next one no head start of 0.02 s.
    _currStackTime = 0;
    if (_collider2Ds[_currIndex]) _collider2Ds[_currIndex]->SetEnabled(false);
    PlaySound("tooth_3_tartar");
    SpawnParticle(kTartarGone, piece->Position(), this, particleOrder);
    if (immediatelyRemove) {
        SpawnParticle(kFrontTartarGone, piece->Position(), this, particleOrder);
        piece->SetActive(false);
    } else {
        constexpr float kFallSeconds = 0.5f;
        // The fall is not waited for, so the next piece can be drilled while this one is still on
        // its way down.
        Tweens::MoveY(piece, -(RealSize().y + 2), kFallSeconds).SetEase(Ease::Linear).OnComplete(piece, [piece] {
            piece->SetActive(false);
        });
    }
    // The index moves on before the callback, so that RemainingPieces and CurrentPiece already
    // leave out the removed piece when the caller asks.
    ++_currIndex;
    removeCallback();
    if (_currIndex < static_cast<int>(_collider2Ds.size()) && _collider2Ds[_currIndex])
        _collider2Ds[_currIndex]->SetEnabled(true);
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_02_RemoveTartar
