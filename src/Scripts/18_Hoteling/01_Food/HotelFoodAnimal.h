#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food {

// The guest in its room: it waits off the left edge while the room is furnished, walks in and thanks the child,
// then eats from the bowl.
class HotelFoodAnimal : public Component {
public:
    static constexpr float kHomeX = -3.4f, kWalkSpeed = 5;

    static void Describe(Fields<HotelFoodAnimal>& fields);
    void OnCreate() override;

    void InitAnimal();
    // Walks in; the callback comes once it has thanked the child.
    Tween ReadyToEat(Action endThanksCallback);
    void EatFood();
    void EndEat() { StartRoutine(CEndEat()); }
    Routine CEndEat();

    Ref<SkeletonAnimation> animalSkelAnim;
    Ref<GameObject> heartParticlePoint;

private:
    static constexpr auto _idle01 = "idle_01", _walk = "walk", _eat01 = "eat_01", _thanks = "thanks",
                          _happy01 = "happy_01";

    Routine CThanksAnimFlow();

    Action _endThanksCallback;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food
