/*
 * Declares the controller that the tongs and the dryer report to when their work is done. Each
 * public End method starts a private routine and returns without waiting for it, so the caller
 * isn't held up by the animations.
 */
#pragma once

#include "Scripts/16_Hot/02_HotBath/02_Icing/IceBox.h"
#include "Scripts/16_Hot/02_HotBath/03_Dryer/HotDryer.h"
#include "Scripts/16_Hot/HotThermoGauge.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath {

// Enough for the Ref below; the .cpp includes the full header because it calls ObjectIn.
class HotShower;

// The shower, the ice and the dryer.
class HotBathActivity : public ActivityBase {
public:
    // Places in the particle list.
    enum Particle { kIceSplash, kJumpSplash, kJoy };

    static void Describe(Fields<HotBathActivity>& fields);
    void OnFirstFrame() override { StartRoutine(COpening()); }

    void SetLizardShowerAnim(bool isJoy);
    void SetLizardDryAni(_03_Dryer::HotDryer::ESide side);
    // An index of 4 plays "idle_04"; the format writes the zero itself, so pass a single digit.
    void SetLizardIdleAnim(int index) { hotAnimalSkelAnim->Loop(fmt::format(_idleBase, index)); }
    // Fades the drops of water on the lizard.
    void SetDropAlpha(float value);

    void EndShower() { StartRoutine(CEndShower()); }
    void EndDropIce() { StartRoutine(CEndDropIce()); }
    void EndDryer() { StartRoutine(CEndDryer()); }

    Ref<SkeletonAnimation> hotAnimalSkelAnim;
    Ref<HotThermoGauge> hotThermoGauge;
    Ref<HotShower> hotShower;
    Ref<_02_Icing::IceBox> iceBox;
    Ref<GameObject> bath;
    Ref<SupportHand> supportHand;

private:
    static constexpr auto _idleBase = "idle_0{0}", _joyBase = "joy_0{0}";
    static constexpr auto _cold = "cold", _jump = "jump", _dryL = "dry_left", _dryR = "dry_right";

    Routine COpening();
    Routine CEndShower();
    Routine CEndDropIce();
    Routine CEndDryer();
    void SetDropSlot(bool on);

    // The last animation chosen by SetLizardShowerAnim, which alone reads and writes it.
    std::string _currAnimName;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath
