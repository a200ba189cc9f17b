/*
 * Moves the bowl in and out, dresses it for the patient's kind and drives the meal. The bag turns
 * the drop hint on and off and then calls PlayUp, which fills the bowl and cues the animal to eat.
 */
#include "Scripts/18_Hoteling/01_Food/FoodBowl.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food {

REGISTER_COMPONENT(FoodBowl);

void FoodBowl::Describe(Fields<FoodBowl>& fields) { REQUIRED_FIELDS(targetTransform, foodAnimal); }

void FoodBowl::OnCreate() {
    constexpr float kBelowEdge = 5;
    _foodBowlSkelAnim = GetComponent<SkeletonAnimation>();
    // Kept as the place the bowl slides back to after the meal.
    _foodBowlInitPos = {Position().x, -(RealSize().y + kBelowEdge)};
    SetPosition(_foodBowlInitPos);
}

std::string FoodBowl::FoodSkinName(EAnimalKind kind) {
    // Indexed by the kind's number, so the order must match the enum: 3 and 4 both give food_cat,
    // while 7 throws.
    static constexpr std::array kGroups{"parrot", "dog", "dog", "cat", "cat", "rabbit", "lizard"};
    const auto index = static_cast<size_t>(kind);
    if (index >= kGroups.size()) throw std::out_of_range(fmt::format("eAnimalKind: {}", index));
    return fmt::format("food_{}", kGroups[index]);
}

void FoodBowl::SetBowlSkin() {
    _foodBowlSkelAnim->SetSkin(FoodSkinName(PatientKind()));
    _foodBowlSkelAnim->Initialize();
    _foodBowlSkelAnim->Loop(_idle);
}

Tween FoodBowl::InScene() {
    constexpr float kDinnerY = -2;
    return Tweens::MoveY(this, kDinnerY, 0.5f).SetEase(Ease::OutBack);
}

void FoodBowl::SetDropHint(bool shown) {
    constexpr float kSmall = 1.05f, kLarge = 1.1f;
    // Rewound before it is killed, so the bowl does not stay at a size from the middle of a beat.
    _dropHint.Rewind();
    _dropHint.Kill();
    if (shown) _dropHint = UISetter::TweenTouchGuideWithCustomScale(this, kSmall, kLarge, "", kEndless, true);
}

Routine FoodBowl::CPlayUpSeq() {
    co_await _foodBowlSkelAnim->Play(_up);
    // Started without waiting, so the guest eats while the bowl empties.
    const TrackEntry down = _foodBowlSkelAnim->Play(_down);
    foodAnimal->EatFood();
    co_await down;
    Tweens::MoveY(this, _foodBowlInitPos.y, 0.5f).SetEase(Ease::InBack);
    StartRoutine(foodAnimal->CEndEat());
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food
