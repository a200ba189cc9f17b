#pragma once

#include "Scripts/18_Hoteling/01_Food/HotelFoodAnimal.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food {

// The guest's bowl, in its kind's colours. It waits below the screen, slides up for dinner, fills as the bag pours,
// empties as the guest eats and slides away again.
class FoodBowl : public Component {
public:
    static void Describe(Fields<FoodBowl>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { SetBowlSkin(); }

    void SetBowlSkin();
    Tween InScene();
    void PlayUp() { StartRoutine(CPlayUpSeq()); }
    Routine CPlayUpSeq();
    // While the bag is held, the bowl beats gently to show where the food goes.
    void SetDropHint(bool shown);

    // The skin of the bowl and of the bag: food_dog, food_cat, food_parrot, food_rabbit, food_lizard.
    static std::string FoodSkinName(EAnimalKind kind);

    Ref<GameObject> targetTransform;
    Ref<HotelFoodAnimal> foodAnimal;

private:
    static constexpr auto _idle = "idle", _down = "down", _up = "up";

    Ref<SkeletonAnimation> _foodBowlSkelAnim;
    Vec2 _foodBowlInitPos;
    Tween _dropHint;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food
