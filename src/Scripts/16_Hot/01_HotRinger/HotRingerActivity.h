/*
 * Declares the scene's controller, whose public starters wrap private routines so that other
 * components can launch a step without waiting for it. The steps share one lizard skeleton, so a
 * later step replaces what an earlier one left playing.
 */
#pragma once

#include "Scripts/16_Hot/01_HotRinger/InjectionRinger.h"
#include "Scripts/16_Hot/HotThermoGauge.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger {

// The first temperature, the syringe in the close-up, and the drip.
class HotRingerActivity : public ActivityBase {
public:
    static void Describe(Fields<HotRingerActivity>& fields);
    void OnFirstFrame() override { StartRoutine(COpening()); }

    void StartInjectionPopup() { StartRoutine(CStartInjectionPopup()); }
    void StartInjectionRinger() { StartRoutine(CStartInjectionRinger()); }
    void EndInjectionRinger() { StartRoutine(CEndInjectionRinger()); }
    void SetFeelGoodLizard();

    Ref<GameObject> zoomBack;
    Ref<SkeletonAnimation> hotAnimalSkelAnim, rumiTalkBalloon;
    Ref<SupportHand> supportHand;
    Ref<HotThermoGauge> thermoGauge;
    Ref<IngamePopUp> injectionPopup;
    Ref<InjectionRinger> injectionRinger;
    Ref<LoopParticleOnOff> steamParticle;

private:
    static constexpr auto _idleBase = "idle_0{0}", _feelGood = "feelgood", _surprise = "surprise";

    // Fills the index into the base name: Idle(2) gives "idle_02". The zero is part of the format,
    // so pass a single digit.
    static std::string Idle(int index) { return fmt::format(_idleBase, index); }

    Routine COpening();
    Routine CStartInjectionPopup();
    Routine CStartInjectionRinger();
    Routine CEndInjectionRinger();
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger
