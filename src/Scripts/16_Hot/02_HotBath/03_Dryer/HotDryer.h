/*
 * Fits the shared Dryer to this scene by overriding its input, contact and drying hooks, while the
 * lizard's animations and drops stay in HotBathActivity.
 */
#pragma once

#include "Scripts/Common/Dryer.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_03_Dryer {

// The blow-dryer over the lizard in its tub.
class HotDryer : public Dryer {
public:
    using ESide = Dryer::ESide;

    static void Describe(Fields<HotDryer>& fields);
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    // Required in the scene; the first press switches it on.
    Ref<GameObject> dryArea;

protected:
    std::string SoundKey() const override { return "hot_6_dryer"; }
    void OnTurn(ESide side) override;
    void OnDropsFade(int fades) override;
    void OnDry() override;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_03_Dryer
