#include "Scripts/18_Hoteling/01_Food/HotelFoodActivity.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food {

namespace {
constexpr float kHostBelow = 8, kHostY = -4.69f, kHostSeconds = 0.5f;
// A phrase of the welcome tune: four bars of four beats at 100 a minute.
constexpr float kWelcomePhraseSeconds = 4 * 4 * 60.0f / 100;
}  // namespace

REGISTER_COMPONENT(HotelFoodActivity);

void HotelFoodActivity::Describe(Fields<HotelFoodActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(rumiSkelAnim, roomSettingBar, supportHand, darkBack, foodAnimal, zoomObj, foodBowl);
}

Routine HotelFoodActivity::Start() {
    constexpr bool kFurHotel = false;
    StartRoutine(CRoomTune());
    foodAnimal->InitAnimal();
    supportHand->Init(this);

    const float parkedY = -(RealSize().y + kHostBelow);
    roomSettingBar->SetStickerBar(MasterScene::Current()->GetSpriteAtlas(), {this, &HotelFoodActivity::EndRoomSetting},
                                  kFurHotel);
    rumiSkelAnim->SetPosition({rumiSkelAnim->Position().x, parkedY});
    co_await Seconds(1);

    PlaySound("hotel_1_rumi_appear");
    co_await Tweens::MoveY(rumiSkelAnim, kHostY, kHostSeconds).SetEase(Ease::OutBack);
    rumiSkelAnim->Loop("talk");
    // Goes on at once when the line could not be played.
    co_await PlaySoundAndWait("narr_vet_43_hotel");
    _welcomed = true;

    Tweens::Fade(darkBack, 0, kHostSeconds).OnComplete(this, [this] { darkBack->SetActive(false); });
    PlaySound("hotel_1_rumi_disappear");
    co_await Tweens::MoveY(rumiSkelAnim, parkedY, kHostSeconds).SetEase(Ease::InBack);
    rumiSkelAnim->SetActive(false);
    roomSettingBar->BarIn();
}

// The welcome tune began with the scene. Cut off a frame later it would hardly be heard, so it plays on to the end
// of a phrase, and of the welcome, before the room's own tune takes over.
Routine HotelFoodActivity::CRoomTune() {
    do co_await Seconds(kWelcomePhraseSeconds);
    while (!_welcomed);
    PlaySound("bgm_hotel_02");
}

void HotelFoodActivity::EndRoomSetting() {
    roomSettingBar->BarOut();
    foodAnimal->ReadyToEat({this, [this] { StartRoutine(CReadyToEat()); }});
}

Routine HotelFoodActivity::CReadyToEat() {
    constexpr Vec2 kDinnerView{1.43f, 0.91f};
    constexpr float kDinnerScale = 1.2f;
    Tweens::Move(zoomObj, kDinnerView, 1);
    co_await Tweens::Scale(zoomObj, kDinnerScale, 1);
    foodBowl->InScene();
    PlaySound("narr_vet_45");
    supportHand->In();
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_01_Food
