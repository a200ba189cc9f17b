/*
 * Plays the guest's side of the bath: its moods, its voice, and the wet fur and drops on its
 * skeleton. SetAnimalSkelAnim comes first, since it sets up the skeleton that the other methods
 * animate. Reactions to the shower ball and the shower run a few times and fall back to idle by
 * themselves, while happy and windy poses loop until another call replaces them.
 */
#include "Scripts/18_Hoteling/02_Bath/HotelBathAnimal.h"

#include "Scripts/18_Hoteling/02_Bath/HotelBathActivity.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath {

using _04_Dryer::EHotelDryerSide;

REGISTER_COMPONENT(HotelBathAnimal);

void HotelBathAnimal::Describe(Fields<HotelBathAnimal>& fields) { REQUIRED_FIELDS(heartParticlePoint); }

void HotelBathAnimal::OnCreate() {
    _bathAnimalSkelAnim = GetComponent<SkeletonAnimation>();
    _bodyCol2D = Object().Child(0).GetComponent<BoxCollider>();
}

BoneFollowers HotelBathAnimal::SetAnimalSkelAnim() {
    BoneFollowers bones;
    GameData::Instance().InitializeHotelAnimalSkeletonAnimation(_bathAnimalSkelAnim, bones, GameData::kPatientOrder);
    SetIdleAnim(1);
    ActiveBodyCollider(false);
    return bones;
}

void HotelBathAnimal::SetIdleAnim(int index) { _bathAnimalSkelAnim->Loop(fmt::format(_idleBase, index)); }

void HotelBathAnimal::SetHappyAnim(bool isEnd) {
    // The doubled braces survive the first format as {0}: with isEnd true the result is
    // hotel_6_{0}_joy, whose gap is left for ForPatient.
    PlaySound(ForPatient(fmt::format("hotel_{0}_{{0}}_joy", isEnd ? 6 : 3)));
    _bathAnimalSkelAnim->Loop(_happy01);
    // At the end of the bath the activity plays its own sound and effect, so the hearts are left
    // out.
    if (isEnd) return;
    PlaySound("hotel_3_particle");
    SpawnParticle(HotelBathActivity::kJoy, heartParticlePoint->Position());
}

void HotelBathAnimal::ShowerBallReact() {
    const std::string relax = fmt::format(_idleBase, 2);
    if (_bathAnimalSkelAnim->IsPlaying(relax)) return;
    PlaySound(ForPatient("hotel_3_{0}_relax"));
    _bathAnimalSkelAnim->Play(relax);
    // Two more rounds are queued behind the first, then a looping idle, so the guest settles
    // without a call to stop it.
    _bathAnimalSkelAnim->AddAnimation(0, relax, false);
    _bathAnimalSkelAnim->AddAnimation(0, relax, false);
    _bathAnimalSkelAnim->AddAnimation(0, fmt::format(_idleBase, 1), true);
}

void HotelBathAnimal::SetShowerJoyAnim() {
    // HotelShower calls this for as long as its contact lasts; without this check, voice and
    // animation would start over each time.
    if (_bathAnimalSkelAnim->IsPlaying(_joy)) return;
    PlaySound(ForPatient("hotel_4_{0}_joy"));
    _bathAnimalSkelAnim->Play(_joy);
    _bathAnimalSkelAnim->AddAnimation(0, _joy, false);
    _bathAnimalSkelAnim->AddAnimation(0, _joy, false);
    _bathAnimalSkelAnim->AddAnimation(0, fmt::format(_idleBase, 1), true);
}

void HotelBathAnimal::SetDryAnim(EHotelDryerSide side) {
    PlaySound(ForPatient("hotel_5_{0}_windy"));
    switch (side) {
        case EHotelDryerSide::None: SetIdleAnim(1); return;
        case EHotelDryerSide::Right: _bathAnimalSkelAnim->Loop(_dryR); return;
        case EHotelDryerSide::Left: _bathAnimalSkelAnim->Loop(_dryL); return;
    }
    // Reached only by a value that matches none of the cases above.
    throw std::out_of_range(fmt::format("side: {}", static_cast<int>(side)));
}

void HotelBathAnimal::SetWetFur(bool isOn) {
    if (PatientKind() == EAnimalKind::Lizard) return;
    for (int i = 0; i < kWetFur; ++i) {
        const std::string fur = fmt::format("fur_{0}", i);
        // Each fur slot has an attachment of its own name, fur_0 in slot fur_0, while the drop
        // slots all use one called drop.
        _bathAnimalSkelAnim->SetAttachment(fur, isOn ? fur : "");
    }
}

void HotelBathAnimal::SetWaterDrop(bool isOn) {
    for (int i = 0; i < kDrops; ++i) _bathAnimalSkelAnim->SetAttachment(fmt::format("drop_{0}", i), isOn ? "drop" : "");
}

void HotelBathAnimal::SetWaterDropAlpha(float value) {
    for (int i = 0; i < kDrops; ++i) {
        const std::string slot = fmt::format("drop_{0}", i);
        // Starts from the slot's present alpha, so a second fade runs from about 0.67 to 0.34. The
        // slot name is captured by copy, because the loop's string is gone when later steps of the
        // tween run.
        Tweens::Float(this, _bathAnimalSkelAnim->SlotAlpha(slot), value, 0.5f,
                      [this, slot](float alpha) { _bathAnimalSkelAnim->SetSlotAlpha(slot, alpha); });
    }
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath
