// UISetter's door between scenes. The loaders behind it are CommonUtil's, in CommonUtil.cpp.
#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Scenes.h"
#include "Module/CommonScene/Scripts/Admob/AdmobController.h"
#include "Module/Firebase/FirebaseManager.h"
#include "Module/ScreenEffect/Scripts/ScreenEffectManager.h"
#include "Module/Sound/Scripts/SoundManager.h"
#include "Scripts/Common/CommonUtil.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/UISetter.h"

namespace Scripts::Common {
namespace {

using Brelo::Module::Firebase::FirebaseManager;
namespace AdmobController = Brelo::Module::CommonScene::AdmobController;

// Also the owner of a move's steps, which must outlive the scene that asked for it.
struct Door : Tracked {
    bool _isOnMoveScene = false;
};

Door& TheDoor() { return World::Get<Door>(); }
Action Step(std::function<void()> step) { return {&TheDoor(), std::move(step)}; }
void Reopen() { TheDoor()._isOnMoveScene = false; }
ScreenExtension& Cover() { return *ScreenEffectManager::Instance().Extension; }
void KillMotions() { Tweens::KillAll(Fade::kTweenId); }
// Behind a full cover the old scene runs on until the new one is in, and a finger held down since before the move must
// not complete a button there. The new scene's reveal lifts the block.
void HoldTouches() { ScreenEffectManager::Instance().SetTouchable(true); }

// Ends all that the old scene has going, except its music.
void Silence() {
    SoundManager& sound = SoundManager::Instance();
    sound.Extension().StopAllEffectLoopWithInterval();
    sound.StopAllEffect();
    sound.StopAllNarr();
    KillMotions();
}

void MoveWithFade(const std::string& scene, Action endCallBack) {
    if (scene == GameData::ContentsSelect) AdmobController::HideBannerAds();
    const Action covered = Step([=] {
        HoldTouches();
        Audio::SetListenerVolume(0);
        Scenes::LoadHeld(scene, Step(Silence)).AllowActivation();
        Silence();
        endCallBack();
    });
    Cover().FadeInWithWhite(covered, Step([] {
                                Audio::SetListenerVolume(1);
                                Reopen();
                                Cover().FadeOut();
                            }));
}

void MoveWithPicture(const std::string& scene, Action endCallBack, Action loadStart) {
    if (scene == GameData::ContentsSelect) {
        FirebaseManager::Instance().ContentsPlaytime();
        AdmobController::HideBannerAds();
    }
    Silence();
    Audio::SetListenerVolume(0);
    const Action loaded = Step([=] {
        endCallBack();
        Audio::SetListenerVolume(1);
        Reopen();
    });
    // The old scene runs on behind the picture, and what it starts there must not follow into the new one.
    CommonUtil::Instance().LoadSceneAsyncWithSprite(scene, loaded, loadStart, true, false, Step(Silence));
}

void MoveWithIris(const std::string& scene, Action endCallBack, Vec2 maskPos) {
    const SceneLoad load = Scenes::LoadHeld(scene, Step(Silence));
    const Action closed = Step([=] {
        HoldTouches();
        Silence();
        CommonUtil::DelayCallback(0.2f, Step([=] {
                                      load.AllowActivation();
                                      endCallBack();
                                  }));
    });
    Cover().ShowFocusMask(maskPos, 1.5f, closed, Step([] {
                              Cover().HideFocusMask();
                              Cover().FadeOut(Step(Reopen));
                          }));
}

void MoveWithSkeleton(const std::string& scene) {
    Cover().ShowLoadingSpine(Step([scene] { Scenes::Load(scene); }), Step([] {
                                 Reopen();
                                 ScreenEffectManager::Instance().SetCanvasCamera();
                                 Cover().HideLoadingSpine(3);
                             }));
}

void MoveWithProgress(const std::string& scene, Action endCallBack, Action loadStart) {
    KillMotions();
    Slider& slider = *ScreenEffectManager::Instance().LoadingProgress().slider;
    slider.SetDirection(Slider::Direction::LeftToRight);
    slider.fillRect->SetLocalScale(1);
    slider.handleRect->SetLocalScale(1);
    const Action loaded = Step([=] {
        Reopen();
        endCallBack();
    });
    CommonUtil::Instance().LoadSceneAsyncWithProgress(scene, loaded, loadStart);
}

void FadeIn(Color color, Action endCallback) {
    if (UISetter::IsOnMoveScene()) return;
    ScreenEffectManager& screen = ScreenEffectManager::Instance();
    screen.SetTouchable(true);
    screen.Fade().SetColor(color);
    screen.Fade().Change(1, 1, Ease::Linear, Step([endCallback] {
                             KillMotions();
                             ScreenEffectManager::Instance().SetTouchable(false);
                             endCallback();
                         }));
}

}  // namespace

bool UISetter::OnMoveToScene(const std::string& sceneName, ScreenData::ScreenEffectType screenEffectType,
                             Action endCallBack, Action sceneLoadStartCallback, Vec2 maskPos, bool) {
    using Effect = ScreenData::ScreenEffectType;
    GameData::Instance().preScene = Scenes::ActiveName();
    if (IsOnMoveScene()) return false;

    const std::string scene = Scenes::Exists(sceneName) ? sceneName : GameData::ContentsSelect;
    if (scene != sceneName) Log::Warning("there is no scene \"{}\"; going to the board", sceneName);
    if (!Scenes::Exists(scene) || screenEffectType == Effect::None || screenEffectType == Effect::Length) {
        Log::Error("cannot move to \"{}\" with the effect {}", scene, EnumName(screenEffectType));
        return false;
    }

    TheDoor()._isOnMoveScene = true;
    // Its pictures decode while the transition runs, and the patient's, which no scene names, unless it goes back to
    // the board, which lets them go.
    Scenes::Expect(scene);
    if (scene != GameData::ContentsSelect && scene != GameData::Home) GameData::Instance().ExpectPatientPictures();
    switch (screenEffectType) {
        case Effect::LoadingAnimation: MoveWithPicture(scene, endCallBack, sceneLoadStartCallback); break;
        case Effect::Focus: MoveWithIris(scene, endCallBack, maskPos); break;
        case Effect::LoadingSpine: MoveWithSkeleton(scene); break;
        case Effect::LoadingProgress: MoveWithProgress(scene, endCallBack, sceneLoadStartCallback); break;
        default: MoveWithFade(scene, endCallBack);
    }
    return true;
}

bool UISetter::IsOnMoveScene() { return TheDoor()._isOnMoveScene; }
void UISetter::ExpectLoadingPicture() { Cover().ExpectLoadingSprite(); }
void UISetter::ExpectIris() { ExpectPagesBelow(ScreenEffectManager::Instance().FocusMask().Object()); }
void UISetter::FadeInWithWhite(Action endCallback) { FadeIn(kWhite, endCallback); }
void UISetter::FadeInWithBlack(Action endCallback) { FadeIn(kBlack, endCallback); }

}  // namespace Scripts::Common
