#pragma once

#include "Scripts/99_Cure/WithPlunger.h"
#include "Scripts/99_Cure/WoundPoint.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

// The full syringe: the child carries it to the patient's leg and pushes its plunger home.
class Syringe : public WithPlunger<GrabObjectBase> {
public:
    Syringe() : WithPlunger(0.01f, 0.01f) {}

    static void Describe(Fields<Syringe>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;

    void GrabSyringeStick(UserInput& stick) override;
    void DragSyringeStick(UserInput& stick) override;
    void ReleaseSyringeStick(UserInput& stick) override;
    void EndInjection();

    // Blinks where the syringe belongs while it is held.
    Ref<SpriteRenderer> syringeGuide;
    Ref<CureActingBundle> cureActingBundle;
    std::string injectionGuideSoundKey, injectionSelect, injectionSound;

private:
    void OnNeedleIn();
    void OnStickAtGoal() override;
    void KeepHinting();

    Tween _injectionGuide, _syringeGuideSeq;
    Ref<WoundPoint> _woundPoint;
    // Has a value from the first push on, also once the sparkle has faded.
    std::optional<Ref<GameObject>> _injectionParticle;
    bool _injectionEnd = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
