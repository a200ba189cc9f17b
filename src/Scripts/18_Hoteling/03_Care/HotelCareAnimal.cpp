/*
 * Carries the guest from its snack to its sleep. HotelSnack drives the first half through
 * ReadyToEat, CEatSnack and EndSnack; CEndSnack then starts the activity's walk, which comes back
 * through ReadyToSleep. CSleepy opens the guest to touch, and from then on drags feed the sleep
 * gauge until its callback reaches EndStroking. That sets _bEnd, which shuts out later touches,
 * and after a pause starts the sleep clip and the activity's closing routine.
 */
#include "Scripts/18_Hoteling/03_Care/HotelCareAnimal.h"

#include "Scripts/18_Hoteling/03_Care/HotelCareActivity.h"
#include "Scripts/18_Hoteling/HotelKinds.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care {

REGISTER_COMPONENT(HotelCareAnimal);

void HotelCareAnimal::Describe(Fields<HotelCareAnimal>& fields) {
    REQUIRED_FIELDS(mouthCol, handGuide, sleepGauge, heartParticlePoint, sleepParticle);
}

int HotelCareAnimal::EatParticleIndex(EAnimalKind kind) {
    // Places in the particle list, in the order of the kinds. KindIndex throws for a kind beyond
    // the table, so the unchecked [] stays in range.
    static constexpr std::array kIndices{3, 2, 2, 1, 1, 5, 4};
    return kIndices[KindIndex(kind, kIndices.size())];
}

int HotelCareAnimal::SleepNarrationNumber(EAnimalKind kind) {
    // PlaySleepNarr puts the number into the sound key: the kind at index 5 gets 52 and so
    // "narr_vet_52".
    static constexpr std::array kNumbers{51, 48, 48, 49, 49, 52, 50};
    return kNumbers[KindIndex(kind, kNumbers.size())];
}

void HotelCareAnimal::OnCreate() {
    _careAnimalSkelAnim = GetComponent<SkeletonAnimation>();
    _animalInput = GetComponent<UserInput>();
    _bodyRigid = GetComponent<Rigidbody>();
    _bodyCol = GetComponent<BoxCollider>();
    _animalInput->onPress.Add(this, &HotelCareAnimal::OnPressAnimal);
    _animalInput->onDrag.Add(this, &HotelCareAnimal::OnDragAnimal);
    _animalInput->onRelease.Add(this, &HotelCareAnimal::OnReleaseAnimal);
    // Stays off through snack and walk; CSleepy turns it on once the guest may be stroked.
    _bodyCol->SetEnabled(false);
    handGuide->SetActive(false);
    sleepParticle->SetActive(false);
    // Hidden by scale rather than switched off, since PopUp grows it from 0 to 1.
    sleepGauge->SetLocalScale(0);
}

void HotelCareAnimal::OnFirstFrame() {
    SetEatParticleIndex();
    // The bone followers handed over here are searched for the mouth below, so this call comes
    // first.
    GameData::Instance().InitializeHotelAnimalSkeletonAnimation(_careAnimalSkelAnim, _animalSkelUtil,
                                                                GameData::kPatientOrder);
    SetIdleAnim(3);
    const Ref<BoneFollower> mouth = GameData::FindCureAnimalBone(_animalSkelUtil, ForPatient("{0}_mouth"));
    if (mouth) {
        // mouthCol rides at the origin of the mouth bone and so moves with the head, but does not
        // take on the bone's scaling. Without such a bone it stays where it was.
        mouth->followScale = false;
        mouthCol->SetParent(mouth, false);
        mouthCol->SetLocalPosition({});
    }
    // The box is fitted to the skeleton first, and then the input reads the changed box.
    CommonUtil::UpdateColliderToRenderer(_bodyCol, _careAnimalSkelAnim, 1);
    _animalInput->RefreshColliderData();
}

void HotelCareAnimal::SetEatParticleIndex() { _eatParticleIndex = EatParticleIndex(PatientKind()); }

void HotelCareAnimal::ReadyToEat() {
    // A press during a bite must not replace the eat clip, because CEatSnack is waiting for that
    // clip to end.
    if (IsEating()) return;
    PlaySound(ForPatient("hotel_7_{0}_curious"));
    _careAnimalSkelAnim->Loop(_open);
}

void HotelCareAnimal::SetIdleAnim(int index) { _careAnimalSkelAnim->Loop(fmt::format(_idleBase, index)); }

Routine HotelCareAnimal::CEatSnack(Action eatEndCallback) {
    constexpr int kAtMouthOrder = 20;
    PlaySound("hotel_7_snack");
    SpawnParticle(_eatParticleIndex, mouthCol->Position(), mouthCol, kAtMouthOrder);
    // With the guest's body off, a snack held at the mouth makes no further contact until the clip
    // is over. Otherwise OnContactStay could count several bites during one clip.
    _bodyRigid->SetEnabled(false);
    PlaySound(ForPatient("hotel_7_{0}_eat"));
    _eatTrack = _careAnimalSkelAnim->Play(_eat02);
    _careAnimalSkelAnim->AddAnimation(0, fmt::format(_idleBase, 3), true);
    co_await _eatTrack;
    // Runs before the body comes back, so after the last bite HotelSnack has already switched off
    // its own body when contacts become possible again.
    eatEndCallback();
    _bodyRigid->SetEnabled(true);
}

Routine HotelCareAnimal::CEndSnack() {
    mouthCol->SetActive(false);
    PlaySound("hotel_7_particle");
    SpawnParticle(HotelCareActivity::kHearts, heartParticlePoint->Position());
    PlaySound(ForPatient("hotel_7_{0}_joy"));
    _careAnimalSkelAnim->ClearTrack(0);
    _careAnimalSkelAnim->Loop(_happy02);
    co_await Seconds(2);
    SetIdleAnim(3);
    StartRoutine(CurrentActivity<HotelCareActivity>()->CReadyToSleep());
}

void HotelCareAnimal::ReadyToSleep() { StartRoutine(CSleepy()); }

Routine HotelCareAnimal::CSleepy() {
    PlaySound(ForPatient("hotel_8_{0}_comfort"));
    const TrackEntry sleepy = _careAnimalSkelAnim->Play(_sleepy);
    _careAnimalSkelAnim->AddAnimation(0, fmt::format(_idleBase, 4), true);
    // Waited for rather than called back: a "sleepy" that something replaced ends the wait too, and the guest can
    // still be stroked.
    co_await sleepy;
    PlaySleepNarr();
    _bodyCol->SetEnabled(true);
    handGuide->SetActive(true);
}

void HotelCareAnimal::PlaySleepNarr() { PlaySound(fmt::format("narr_vet_{0}", SleepNarrationNumber(PatientKind()))); }

void HotelCareAnimal::OnPressAnimal(UserInput&) {
    if (_bEnd) return;
    // Both start at the finger, so the first drag event counts as a stroke only if the finger has
    // moved since the press.
    _currTouchPosX = _prevTouchPosX = InputManager::Instance().GetInputWorldPosition().x;
    handGuide->SetActive(false);
    _handGuideCor.Stop();
    // The exchange yields true once, so only the first accepted press pops up the gauge.
    if (std::exchange(_bFirst, false)) sleepGauge->PopUp();
}

void HotelCareAnimal::OnDragAnimal(UserInput&) {
    if (_bEnd) return;
    _currTouchPosX = InputManager::Instance().GetInputWorldPosition().x;
    // Only a change in x counts as stroking: a finger held still or moved straight up and down
    // adds nothing.
    if (_currTouchPosX == _prevTouchPosX) return;
    _prevTouchPosX = _currTouchPosX;
    PlayLikes();
    // Adds the frame's time, not the distance moved. At 0.02 seconds a frame, about 200 frames
    // with movement make up the four seconds.
    sleepGauge->FillGauge(Time::Delta(), {this, &HotelCareAnimal::EndStroking});
}

void HotelCareAnimal::PlayLikes() {
    // One stroke starts a run of three "likes" clips followed by the idle. While "likes" is
    // playing, further strokes leave the run alone instead of restarting it at each drag event.
    if (_careAnimalSkelAnim->IsPlaying(_likes)) return;
    PlaySound(ForPatient("hotel_8_{0}_relax"));
    _careAnimalSkelAnim->Play(_likes);
    _careAnimalSkelAnim->AddAnimation(0, _likes, false);
    _careAnimalSkelAnim->AddAnimation(0, _likes, false);
    _careAnimalSkelAnim->AddAnimation(0, fmt::format(_idleBase, 4), true);
    // A new heart effect is spawned only when no earlier one is still held here.
    if (_heartParticle) return;
    PlaySound("hotel_8_particle_01");
    _heartParticle = &SpawnParticle(HotelCareActivity::kHearts, heartParticlePoint->Position(), heartParticlePoint);
}

void HotelCareAnimal::OnReleaseAnimal(UserInput&) {
    if (_bEnd) return;
    // Drops the earlier wait, so the hand hint comes kHintPause seconds after the latest release.
    _handGuideCor.Stop();
    _handGuideCor = StartRoutine(CHandGuide());
}

Routine HotelCareAnimal::CHandGuide() {
    co_await Seconds(kHintPause);
    if (!_bEnd) handGuide->SetActive(true);
}

void HotelCareAnimal::EndStroking() {
    constexpr float kFallAsleep = 1.5f;
    // Set before EndPress, so that a release arriving from it returns at once and does not
    // schedule the hand hint again.
    _bEnd = true;
    EndPress();
    _animalInput->SetEnabled(false);
    _handGuideCor.Stop();
    handGuide->SetActive(false);
    // The pause of 1.5 seconds covers the gauge's closing: 0.5 for its last slide and 0.5 for
    // PopOut.
    CommonUtil::DelayCallback(kFallAsleep, this, [this] {
        PlaySleep();
        StartRoutine(CurrentActivity<HotelCareActivity>()->CEndHotelCare());
    });
}

void HotelCareAnimal::PlaySleep() {
    sleepParticle->SetActive(true);
    PlaySound(ForPatient("hotel_8_{0}_sleep"));
    // Eased in, so that it settles down to sleep rather than drops.
    constexpr float kSettleSeconds = 0.6f;
    // Dogs and cats lie down to sleep: a blend cannot take a sitting body to a lying one, so their rigs show the
    // change as a clip of its own. The others doze off where they sit.
    if (_careAnimalSkelAnim->HasAnimation(_settle)) {
        // The blend is halved to 0.3 seconds, since the settle clip itself shows the body lying
        // down.
        _careAnimalSkelAnim->PlayThenLoop(_settle, _sleep).SetMixDuration(kSettleSeconds / 2);
        return;
    }
    _careAnimalSkelAnim->Loop(_sleep).SetMixDuration(kSettleSeconds);
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care
