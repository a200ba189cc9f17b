/*
 * Plays a fixed greeting between two characters and then opens the contents selection, which the
 * skip button reaches at once. The button is optional, so it is tested before its listener is
 * added or removed.
 */
#include "Scripts/04_Intro/IntroScene.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_04_Intro {

REGISTER_COMPONENT(IntroScene);

void IntroScene::Describe(Fields<IntroScene>& fields) {
    fields.Base<MasterScene>().Optional("skipButton", &IntroScene::skipButton);
    fields.Required("pomu", &IntroScene::pomu).Required("rumi", &IntroScene::rumi);
}

void IntroScene::OnEnable() {
    MasterScene::OnEnable();
    if (skipButton) skipButton->onComplete.Add(this, &IntroScene::OnPressSkip);
}

void IntroScene::OnDisable() {
    MasterScene::OnDisable();
    if (skipButton) skipButton->onComplete.Remove(this);
}

void IntroScene::OnPressSkip() { UISetter::OnMoveToScene(GameData::ContentsSelect); }

Routine IntroScene::CGreet() {
    ResolutionManager::Instance();
    pomu->Loop(_idle);
    rumi->Loop(_idle);
    // Shown before the first wait, so that a returning player can skip from the very start.
    if (!GameData::Instance().CheckFirstLogin()) UISetter::SetActive(skipButton, true);
    co_await Seconds(1);

    // The talking loop is set before the wait and replaced after it, so the mouth moves for as
    // long as the line lasts.
    pomu->Loop(_talk);
    co_await PlaySoundAndWait("narr_vet_02");
    pomu->Loop(_idle);
    rumi->Loop(_talk);
    co_await PlaySoundAndWait("narr_vet_03");
    pomu->Loop(_talk);
    rumi->Loop(_idle);
    co_await PlaySoundAndWait("narr_vet_04");

    // Not awaited: the laughing starts together with this sound, and the scene changes after two
    // seconds.
    PlaySound("intro_pomuru_joy");
    pomu->Loop(_laugh);
    rumi->Loop(_laugh);
    co_await Seconds(2);
    UISetter::OnMoveToScene(GameData::ContentsSelect);
}

}  // namespace Pomuru_Vetaria::Scripts::_04_Intro
