/*
 * Runs a step of the cure that ends when a dragged plunger reaches its goal. ReadySyringe starts
 * the opening routine, and the base class turns drag events into plunger steps until it calls
 * OnStickAtGoal, which starts the closing routine. The base's OnCreate leaves the stick deaf to
 * touch, so SetStickTouch(true) has to come before a drag can count.
 */
#pragma once

#include "Scripts/99_Cure/CureActingBundle.h"
#include "Scripts/99_Cure/WithPlunger.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

// In the popup: the syringe dips into the medicine bottle, and the child pulls its plunger up.
class SyringeReady : public WithPlunger<Component> {
public:
    // A step of at most 0.025 is shorter than the end distance of 0.03, so the plunger cannot leap
    // over its goal unnoticed.
    SyringeReady() : WithPlunger(0.025f, 0.03f) {}

    static void Describe(Fields<SyringeReady>& fields);
    void OnCreate() override;

    Routine CReadySyringe();
    void ReadySyringe() { StartRoutine(CReadySyringe()); }
    Routine CEndSyringe();
    // The plunger's wiggle.
    Tween SetInjectionGuideSeq(Vec2 startPos, float prevDelay, bool loop);

    // The last pointer position is private to the base class, so an override that still wants the
    // plunger to move must go through the base's handlers.
    void GrabSyringeStick(UserInput& stick) override;
    void DragSyringeStick(UserInput& stick) override;
    void ReleaseSyringeStick(UserInput& stick) override;

    Ref<SkeletonAnimation> medicineBottleSkelAnim, rumiSkelAnim;
    Ref<GameObject> syringe, particlePos;
    Ref<CureActingBundle> cureActingBundle;
    // Sound keys.
    std::string syringeReady, rumiTalk, rumiEndTalk, grabStick, stickGuide, syringePull, syringePullOut;

private:
    static constexpr auto _cureRumiAnimBase = "common04_cure/{0}";
    static constexpr auto _wave = "wave";
    static constexpr auto _idle = "idle";
    static constexpr auto _talk = "talk";

    Tween MedicineBottleInScene();
    void SyringeIn();
    void ReadySuction();
    void OnStickAtGoal() override { StartRoutine(CEndSyringe()); }
    void KeepHinting();
    void RumiSays(const std::string& soundKey);
    void Sparkle();

    Tween _suctionGuide;
    bool _suctionEnd = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
