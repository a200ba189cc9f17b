/*
 * Runs the room's side of bedtime as routines. Start brings in the support hand, CReadyToSleep
 * walks the guest to the middle and then hands over to its sleepy routine, and CEndHotelCare
 * darkens the room and moves on to the ending. The last two are started by HotelCareAnimal, after
 * the snack and after the stroking.
 */
#include "Scripts/18_Hoteling/03_Care/HotelCareActivity.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care {

REGISTER_COMPONENT(HotelCareActivity);

void HotelCareActivity::Describe(Fields<HotelCareActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(supportHand, careAnimal, darkLightBox, starSkelAnim);
}

Routine HotelCareActivity::Start() {
    supportHand->Init(this);
    co_await Seconds(0.5f);
    supportHand->In();
}

Routine HotelCareActivity::CReadyToSleep() {
    // It walks to the middle of the room, where it will sleep.
    careAnimal->GetComponent<SkeletonAnimation>()->Loop("walk");
    co_await Tweens::MoveX(careAnimal, 0, 1);
    careAnimal->ReadyToSleep();
}

Routine HotelCareActivity::CEndHotelCare() {
    constexpr float kNightSeconds = 1, kDark = 0.4f, kStarsSeconds = 3;
    PlaySound("hotel_8_particle_02");
    SpawnParticle(kNight, {0, RealSize().y});
    // Not awaited: the stars fade in beside the equally long fade of the light box.
    Tweens::Fade(starSkelAnim, 1, kNightSeconds);
    co_await Tweens::Fade(darkLightBox, kDark, kNightSeconds);
    PlaySound("narr_vet_53");
    starSkelAnim->Loop("on");
    co_await Seconds(kStarsSeconds);
    UISetter::OnMoveToScene(GameData::Ending, ScreenData::ScreenEffectType::Fade);
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care
