/*
 * Takes one egg through its course: dragged from the basket to a seat, sprayed wet, dried, then
 * tapped open in three presses. The steps build on what the one before leaves behind: a hit on a
 * seat leaves the collider and the touch off, ReadyToSpray turns the collider on and clears the
 * drag handlers, and StartBirthEgg adds its own press handler to the list emptied there.
 * EggBirthActivity starts the later steps, and the egg reports the end of its part to it or, once
 * wet, to the spray.
 */
#include "Scripts/95_EggBirth/01_SortEgg/BirthEgg.h"

#include "Scripts/95_EggBirth/01_SortEgg/EggSeat.h"
#include "Scripts/95_EggBirth/02_Spray/EggSpray.h"
#include "Scripts/95_EggBirth/EggBirthActivity.h"

namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_01_SortEgg {

REGISTER_COMPONENT(BirthEgg);

void BirthEgg::Describe(Fields<BirthEgg>& fields) { fields.Base<GrabObjectBase>(); }

void BirthEgg::OnCreate() {
    GrabObjectBase::OnCreate();
    if (Object().ChildCount() < 3) throw std::runtime_error("an egg has its shell, its chick and its water");
    _eggSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
    _babyParrotSkelAnim = Object().Child(1).GetComponent<SkeletonAnimation>();
    _eggWaterSkelAnim = Object().Child(2).GetComponent<SkeletonAnimation>();
}

// Any colour other than blue and green gives -1, which is no place in EggBirthParticle.
int BirthEgg::GetBreakParticleIndex(const std::string& eggColor) {
    if (eggColor == "blue") return kBlueCrack;
    if (eggColor == "green") return kGreenCrack;
    return -1;
}

// Made at its place in the basket, which takes it back after a miss.
void BirthEgg::InitEgg(EggBirthActivity& activity, const std::string& eggColor) {
    // The parent at this moment becomes the egg's home, so the egg must already hang under its
    // basket place.
    _basketParent = Object().Parent();
    _eggBirthActivity = &activity;
    _breakParticleIndex = GetBreakParticleIndex(eggColor);
    _eggSkelAnim->Initialize("egg_" + eggColor);
    _babyParrotSkelAnim->Initialize("baby_" + eggColor);
    _babyParrotSkelAnim->Loop(_idle01);
    SetLocalScale(Vec2(_releaseScale));
    FitBody();
    SetOrder(_defaultOrder);
    _eggWaterSkelAnim->SetAlpha(0);
}

void BirthEgg::FitBody() {
    bodyCollider2D->size = {2.5f, 3};
    bodyCollider2D->offset = {0, 1};
    grabInput->RefreshColliderData();
}

void BirthEgg::OnPress() {
    // Leaves its basket place before anything else, so that the drag no longer runs under a basket
    // that may be moving.
    SetParent(_eggBirthActivity);
    returnPos = Position();
    GrabObjectBase::OnPress();
    // Off while the egg is held: a miss turns it on again at landing, a hit leaves it off until
    // ReadyToSpray.
    bodyCollider2D->SetEnabled(false);
    SetLocalScale(Vec2(1));
    RefreshGrabInput(_eggSkelAnim.Get());
    SetOrder(_grabOrder);
    _eggBirthActivity->PauseTouchGuide();
}

void BirthEgg::OnRelease() {
    const Ref<EggSeat> seat = DropTargetAt<EggSeat>(_eggSkelAnim->Position());
    if (seat) {
        _onSeat = true;
        SetOrder(_seatOrder);
        GrabObjectBase::OnRelease();
        SetLocalScale(Vec2(1));
        seat->EggOnSeat(Object());
        grabInput->useDrag = false;
        _eggBirthActivity->CountEggOnSeat();
        SetActiveTouch(false);
        return;
    }
    SetOrder(_defaultOrder);
    GrabObjectBase::OnRelease();
    SetParent(_basketParent);
    SetLocalScale(Vec2(_releaseScale));
    FitBody();
    // Home is the egg's place in the basket, not where it was taken: an egg taken while the basket still slid in
    // would otherwise come back beside it, and on a narrow screen out of sight. The basket may still be moving as the
    // egg flies, so it settles on its place when it lands.
    returnPos = _basketParent->Position();
    ReturnToPosition({this,
                      [this] {
                          SetLocalPosition(Vec2(0));
                          bodyCollider2D->SetEnabled(true);
                          _eggBirthActivity->PlayTouchGuide();
                      }},
                     false, 0.4f);
}

void BirthEgg::ReadyToSpray() {
    grabInput->onPress.RemoveAll();
    grabInput->onDrag.RemoveAll();
    grabInput->onRelease.RemoveAll();
    bodyRigidbody2D->SetSimulated(true);
    bodyRigidbody2D->SetMakesContacts(true);
    bodyCollider2D->SetEnabled(true);
}

void BirthEgg::OnContactStay(Collider& other) {
    if (!_onSeat || _wet) return;
    const Ref<Rigidbody> body = other.Body();
    if (!body || !body->GetComponent<_02_Spray::EggSpray>()) return;
    _sprayDuration += Time::Delta();
    // Time adds up over separate sprays, as nothing resets it: 1 second gives 1 / 2 = 0.5 and an
    // alpha of 0.45, and at 2 seconds the egg is done with the full 0.9.
    const float share = _sprayDuration / _wetSeconds;
    if (share < 1) {
        _eggWaterSkelAnim->SetAlpha(share * _wetAlpha);
        return;
    }
    // Checked at the top of the method, so an egg adds just one to the spray's count of three.
    _wet = true;
    bodyRigidbody2D->SetSimulated(false);
    bodyCollider2D->SetEnabled(false);
    _eggWaterSkelAnim->SetAlpha(_wetAlpha);
    PlaySound("birth_6_particle");
    SpawnParticle(kWet, Position() + Vec2(0, 1), this, _wetOrder);
    body->GetComponent<_02_Spray::EggSpray>()->CountComplete();
}

Routine BirthEgg::CShrinkWater() {
    SpawnParticle(kSteam, Position() + Vec2(0, 1), this);
    _track = _eggWaterSkelAnim->Play("shrink");
    co_await _track;
    co_await Seconds(1);
    // The shake takes 5 x 0.1 = 0.5 seconds, and the activity hears of the egg only when it has
    // ended.
    co_await ShakeEgg();
    _eggBirthActivity->ReadyToBreakEgg();
}

Tween BirthEgg::ShakeEgg() {
    PlaySound("birth_8_egg_guide");
    const Ref<GameObject> shell = &_eggSkelAnim->Object();
    _shakeSeq = Sequence(this);
    for (const float angle : {10.f, -10.f, 5.f, -5.f, 0.f}) _shakeSeq.Append(Tweens::LocalRotate(shell, angle, 0.1f));
    return _shakeSeq;
}

void BirthEgg::StartBirthEgg() {
    grabInput->onPress.Add(this, &BirthEgg::OnPressBirth);
    SetActiveTouch(true);
    bodyCollider2D->SetEnabled(true);
}

void BirthEgg::OnPressBirth(UserInput&) {
    _eggBirthActivity->PlayShakeEggGuide();
    // Rewind comes before Kill to put the shell back to the angle the shake began at; Kill alone
    // would leave it tilted.
    if (_shakeSeq) _shakeSeq.Rewind().Kill();
    ++_breakCount;
    // Presses 1 to 3 play break_01, break_02 and break_03; only the third goes on to the chick.
    _eggSkelAnim->Play(fmt::format(fmt::runtime(_breakAnimBase), _breakCount));
    SpawnParticle(_breakParticleIndex, Position() + Vec2(0, 1));
    if (_breakCount == 1) PlaySound("birth_8_baby_bird_03");
    if (_breakCount < 3) {
        PlaySound("birth_8_egg_creak_01");
        return;
    }
    PlaySound("birth_8_egg_creak_02");
    SetActiveTouch(false);
    _eggBirthActivity->UpdateEggList(*this);
    PlaySound("birth_8_baby_bird_01");
    _babyParrotSkelAnim->PlayThenLoop(_pop, _idle02);
}

void BirthEgg::EndBirth() { _babyParrotSkelAnim->Loop(_happy); }

}  // namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_01_SortEgg
