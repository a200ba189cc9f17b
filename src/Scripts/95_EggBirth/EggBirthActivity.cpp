/*
 * Leads the hatching from step to step by counting to three: seated eggs start the wetting, lit
 * lamps the drying, and dried eggs the breaking. The spray keeps its own count and calls
 * ReadyToEggLighting. Two lists shrink on the way: eggLightings loses each lit lamp and _eggs each
 * hatched egg, so the hints pick only among what is left to do. An empty _eggs starts the ending.
 */
#include "Scripts/95_EggBirth/EggBirthActivity.h"

namespace Pomuru_Vetaria::Scripts::_95_EggBirth {

using _01_SortEgg::BirthEgg;
using _03_Lighting::EggLighting;

REGISTER_COMPONENT(EggBirthActivity);

void EggBirthActivity::Describe(Fields<EggBirthActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(supportHand, basket, zoomBack, eggPoints, eggPref, eggLightings, backLighting);
    SCENE_METHODS(ReadyToEggLighting, PlayShakeEggGuide, StopShakeEggGuide);
}

void EggBirthActivity::OnCreate() {
    ActivityBase::OnCreate();
    // Later steps wait for exactly kEggs reports, so a scene with another number stops here.
    if (eggPoints.size() != kEggs || eggLightings.size() != kEggs) throw std::runtime_error("three eggs, three lamps");
    _basketOutX = RealSize().x + 6;
    basket->SetX(_basketOutX);
}

Routine EggBirthActivity::COpening() {
    supportHand->Init(this);
    // The patient's colour comes first and last, the other in the middle.
    const bool blue = PatientColor() == EColor::Blue;
    const std::array<const char*, kEggs> colours{blue ? "blue" : "green", blue ? "green" : "blue",
                                                 blue ? "blue" : "green"};
    for (int i = 0; i < kEggs; ++i) {
        // Made under its egg point, which InitEgg then records as the place to return to.
        GameObject& made = eggPref.Instantiate(eggPoints[i]->Position(), eggPoints[i]);
        const Ref<BirthEgg> egg = made.GetComponent<BirthEgg>();
        egg->InitEgg(*this, colours[i]);
        _eggs.push_back(egg);
    }
    PlaySound("narr_vet_38");
    PlaySound("birth_5_basket_appear");
    co_await Tweens::MoveX(basket, 4.26f, 1).SetEase(Ease::OutBack);
    _touchGuide = UISetter::TweenTouchGuideWithCustomScale(basket, 1.03f, 1.06f, "birth_5_egg_guide");
}

void EggBirthActivity::CountEggOnSeat() {
    if (++_eggOnSeatCount == kEggs) StartRoutine(CWetting());
}

Routine EggBirthActivity::CWetting() {
    PlaySound("birth_5_basket_disappear");
    // The eggs hang under their seats by now, so the basket leaves without them.
    co_await Tweens::MoveX(basket, _basketOutX, 1).SetEase(Ease::InBack);
    supportHand->In();
    for (const Ref<BirthEgg>& egg : _eggs) egg->ReadyToSpray();
}

Routine EggBirthActivity::CReadyToEggLighting() {
    co_await Tweens::Move(zoomBack, {1.42f, -1.13f}, 1);
    PlaySound("birth_7_light_appear");
    for (const Ref<EggLighting>& lamp : eggLightings) {
        lamp->InScene();
        // Lamps start 0.3 seconds apart without waiting for each other. The last starts at 0.6
        // and, with its 0.7 second move, lands at 1.3; touch opens at 3 x 0.3 + 0.5 = 1.4.
        co_await Seconds(0.3f);
    }
    co_await Seconds(0.5f);
    for (const Ref<EggLighting>& lamp : eggLightings) lamp->SetTouchActive(true);
    ControlLightingGuide(true);
}

void EggBirthActivity::ControlLightingGuide(bool on) {
    // Whether on or off, the routine that is running ends first: a lamp guide never runs twice, nor picks among no
    // lamps.
    _lightingGuide.Stop();
    if (eggLightings.empty()) return;
    if (on) {
        _lightingGuide = StartRoutine(CLightingGuide());
        return;
    }
    for (const Ref<EggLighting>& lamp : eggLightings) lamp->OnOffDragGuide(false);
}

Routine EggBirthActivity::CLightingGuide() {
    while (!eggLightings.empty()) {
        co_await Seconds(3);
        // The list can shrink during the wait, and an empty one has nothing to pick from.
        if (eggLightings.empty()) co_return;
        eggLightings[Random::Int(0, static_cast<int>(eggLightings.size()))]->OnOffDragGuide(true);
    }
}

void EggBirthActivity::CountCompleteLighting(EggLighting& lamp) {
    // Removed before the hint starts again, so a lit lamp is not pointed at.
    std::erase(eggLightings, Ref<EggLighting>(&lamp));
    ++_lightingCount;
    // The light grows by step: 0.2, 0.4, then 0.6 with the third lamp.
    Tweens::Fade(backLighting, _lightingCount * 0.2f, 0.3f);
    if (_lightingCount < kEggs) {
        ControlLightingGuide(true);
        return;
    }
    ControlLightingGuide(false);
    PlaySound("birth_7_steam");
    for (const Ref<BirthEgg>& egg : _eggs) egg->ShrinkWater();
}

void EggBirthActivity::ReadyToBreakEgg() {
    if (++_readyToBreakCount != kEggs) return;
    PlayShakeEggGuide();
    StartRoutine(CBreaking());
}

void EggBirthActivity::PlayShakeEggGuide() {
    // Every call restarts the 4 second wait, so a press on an egg puts off the next hint.
    _shakeGuide.Stop();
    _shakeGuide = StartRoutine(CShakeEggGuide());
}

Routine EggBirthActivity::CShakeEggGuide() {
    while (!_eggs.empty()) {
        co_await Seconds(4);
        if (!_eggs.empty()) _eggs[Random::Int(0, static_cast<int>(_eggs.size()))]->ShakeEgg();
    }
}

Routine EggBirthActivity::CBreaking() {
    co_await Seconds(1);
    // Not awaited: the scaling runs beside the move, and both take 1 second.
    Tweens::Scale(zoomBack, 1.2f, 1);
    co_await Tweens::Move(zoomBack, {2.12f, -0.7f}, 1);
    for (const Ref<BirthEgg>& egg : _eggs) egg->StartBirthEgg();
}

void EggBirthActivity::UpdateEggList(BirthEgg& egg) {
    // The size is read before the erase, so the line is spoken for the first chick only.
    if (_eggs.size() == kEggs) PlaySound("narr_vet_39");
    std::erase(_eggs, Ref<BirthEgg>(&egg));
    // Kept in a second list, since CEnd still needs the chicks after _eggs is empty.
    _babyParrots.push_back(&egg);
    if (_eggs.empty()) StartRoutine(CEnd());
}

Routine EggBirthActivity::CEnd() {
    StopShakeEggGuide();
    co_await Seconds(1);
    PlaySound("birth_8_baby_bird_02");
    PlaySound("birth_8_particle");
    SpawnParticle(kHatched, {});
    for (const Ref<BirthEgg>& egg : _babyParrots) egg->EndBirth();
    co_await Seconds(2);
    UISetter::OnMoveToScene(GameData::Ending);
}

}  // namespace Pomuru_Vetaria::Scripts::_95_EggBirth
