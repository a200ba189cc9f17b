/*
 * Fits the shared Dryer to the hotel bath by overriding its hooks, which pass the blowing side and
 * the fading drops on to the guest.
 */
#pragma once

#include "Scripts/18_Hoteling/02_Bath/HotelBathActivity.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_04_Dryer {

// The hair dryer over the wet guest.
class HotelDryer : public Dryer {
public:
    static void Describe(Fields<HotelDryer>& fields);
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    Ref<BoxCollider> dryArea;

protected:
    std::string SoundKey() const override { return "hotel_5_dryer"; }
    void OnTurn(ESide side) override { _bathAnimal->SetDryAnim(side); }
    // One fade gives 0.67, two give 0.34 and three give 0.01, almost clear.
    void OnDropsFade(int fades) override { _bathAnimal->SetWaterDropAlpha(1 - 0.33f * fades); }
    void OnDry() override;

private:
    // Null if the collider has no body or the body is no guest.
    Ref<HotelBathAnimal> BathAnimalOf(Collider& other) const;

    Ref<HotelBathActivity> _bathActivity;
    Ref<HotelBathAnimal> _bathAnimal;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_04_Dryer
