/*
 * Takes the guest through its walk, thanks, meal and farewell. InitAnimal loads its skeleton,
 * ReadyToEat walks it in and hands control back through a callback, and the bowl then calls
 * EatFood and CEndEat. The farewell moves the game on to the bath.
 */
#include "Scripts/18_Hoteling/01_Food/HotelFoodAnimal.h"

#include "Scripts/18_Hoteling/01_Food/HotelFoodActivity.h"
#include "Scripts/18_Hoteling/HotellingMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food {

REGISTER_COMPONENT(HotelFoodAnimal);

void HotelFoodAnimal::Describe(Fields<HotelFoodAnimal>& fields) { REQUIRED_FIELDS(animalSkelAnim, heartParticlePoint); }

void HotelFoodAnimal::OnCreate() {
    constexpr float kBeyondEdge = 5;
    // Starts beyond the left edge by the screen's size and a margin: a RealSize().x of 10 gives x
    // = -15.
    SetLocalPosition({-(RealSize().x + kBeyondEdge), LocalPosition().y});
}

void HotelFoodAnimal::InitAnimal() {
    GameData::Instance().InitializeHotelAnimalSkeletonAnimation(animalSkelAnim, GameData::kPatientOrder);
    animalSkelAnim->Loop(_walk);
}

Tween HotelFoodAnimal::ReadyToEat(Action endThanksCallback) {
    // Held in a member because it is called only after the walk and the two seconds of thanks.
    _endThanksCallback = std::move(endThanksCallback);
    // Driven by speed, so a wider screen means a longer walk: from -15 to -3.4 at 5 units a second
    // takes 2.32 seconds.
    return Tweens::LocalMoveX(this, kHomeX, kWalkSpeed).BySpeed().SetEase(Ease::Linear).OnComplete(this, [this] {
        StartRoutine(CThanksAnimFlow());
    });
}

Routine HotelFoodAnimal::CThanksAnimFlow() {
    PlaySound(ForPatient("hotel_1_{0}_joy"));
    PlaySound("hotel_1_particle");
    SpawnParticle(HotelFoodActivity::kThanks, {0, RealSize().y});
    animalSkelAnim->Loop(_thanks);
    co_await Seconds(2);
    // Lets the activity go on with dinner, while the guest itself returns to idling.
    _endThanksCallback();
    animalSkelAnim->Loop(_idle01);
}

void HotelFoodAnimal::EatFood() {
    PlaySound(ForPatient("hotel_2_{0}_feed"));
    animalSkelAnim->Loop(_eat01);
}

Routine HotelFoodAnimal::CEndEat() {
    PlaySound("hotel_2_particle");
    SpawnParticle(HotelFoodActivity::kHearts, heartParticlePoint->Position());
    PlaySound(ForPatient("hotel_2_{0}_joy"));
    animalSkelAnim->Loop(_happy01);
    co_await Seconds(2);
    HotellingMasterScene::instance->MoveToActivityScene(HotellingMasterScene::kBath);
    animalSkelAnim->Loop(_idle01);
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food
