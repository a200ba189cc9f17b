/*
 * Strings the stay together as routines that other components start when their own part is done.
 * COpening lets Rumi speak and brings in the sticker bar; the room setting then calls
 * StartEatRabbit, the medicine StartScratcher, and the rabbit StartToyRope after its joy. The end
 * of the stay lies with the rabbit's last jump.
 */
#include "Scripts/17_Fur/02_FurHotel/FurHotelActivity.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel {

namespace {
constexpr float kHostBelow = 8, kHostY = -4.69f, kHostSeconds = 0.5f;
}  // namespace

REGISTER_COMPONENT(FurHotelActivity);

void FurHotelActivity::Describe(Fields<FurHotelActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(furHotelRabbit, furHotelRoomSetting, backGround, darkBack, rumiSkelAnim, supportHand, bowl,
                    furScratcher, ropeController);
    SCENE_METHODS(StartEatRabbit, StartScratcher, StartToyRope);
}

Routine FurHotelActivity::COpening() {
    PlaySound("bgm_fur_02");
    supportHand->Init(this);
    const float parkedY = -(RealSize().y + kHostBelow);
    rumiSkelAnim->SetPosition({rumiSkelAnim->Position().x, parkedY});
    // Must come before StickerBarIn below, as it gives the bar its atlas and its end callback.
    furHotelRoomSetting->InitSetting(this);
    co_await Seconds(1);

    PlaySound("fur_4_rumi_appear");
    co_await Tweens::MoveY(rumiSkelAnim, kHostY, kHostSeconds).SetEase(Ease::OutBack);
    rumiSkelAnim->Loop("talk");
    // Goes on at once when the line could not be played.
    co_await PlaySoundAndWait("narr_vet_43");

    // Not awaited, so the dark cover fades while Rumi leaves; both take half a second.
    Tweens::Fade(darkBack, 0, kHostSeconds).OnComplete(this, [this] { darkBack->SetActive(false); });
    PlaySound("fur_4_rumi_disappear");
    co_await Tweens::MoveY(rumiSkelAnim, parkedY, kHostSeconds).SetEase(Ease::InBack);
    rumiSkelAnim->SetActive(false);
    furHotelRoomSetting->StickerBarIn();
}

Routine FurHotelActivity::CStartEatRabbit() {
    constexpr Vec2 kMealView{1.46f, 2.08f};
    constexpr float kMealScale = 1.2f, kBowlY = -2.3f;
    co_await furHotelRabbit->RabbitInSceneFlow();
    // Runs beside the scaling; both last one second, so awaiting one covers both.
    Tweens::Move(backGround, kMealView, 1);
    co_await Tweens::Scale(backGround, kMealScale, 1);
    supportHand->In();
    Tweens::MoveY(bowl, kBowlY, 0.5f).SetEase(Ease::OutBack);
}

Routine FurHotelActivity::CStartScratcher() {
    furHotelRabbit->RabbitReadyScratcher();
    co_await Seconds(2);
    // A mix of 0 cuts straight out of the happy loop.
    furHotelRabbit->SetRabbitIdle(6, 0);
    co_await Seconds(0.5f);
    PlaySound("narr_vet_44");
    furHotelRabbit->SetRabbitIdle(4);
    furScratcher->InScene();
}

Routine FurHotelActivity::CStartToyRope() {
    constexpr Vec2 kToyView{1.1f, 0.2f};
    constexpr float kToyScale = 0.8f;
    furHotelRabbit->MoveToToyRopePoint();
    Tweens::Scale(backGround, kToyScale, 1);
    co_await Tweens::Move(backGround, kToyView, 1);
    // The toys drop in after the view has settled; the rabbit's own half-second move is over by
    // then.
    ropeController->InitToyRope();
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel
