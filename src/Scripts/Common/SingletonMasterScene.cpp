/*
 * Runs a scene as a list of activities and switches between them behind a white fade.
 * MoveToActivityScene makes the next activity current at once and starts loading its pictures; the
 * actual swap of objects waits for the callback that runs when the white is up. SetCurrent keeps
 * the atlas and the particle list in step with the current activity, and SpawnParticleEffect draws
 * on that list. OnCreate must run first, because the camera resets go back to the values it saves.
 */
#include "Scripts/Common/SingletonMasterScene.h"

#include "Engine/Content/Fields.h"
#include "Engine/Core/World.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Module/CommonScene/Scripts/Admob/AdmobController.h"
#include "Module/Resolution/CameraAutoAspect.h"
#include "Module/ScreenEffect/Scripts/ScreenEffectManager.h"
#include "Module/Sound/Scripts/SoundManager.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/PixelSurface.h"
#include "Scripts/Common/SpawnEffect.h"
#include "Scripts/Common/UISetter.h"

namespace Scripts::Common {

namespace {
// The shared slot behind Current, filled by the first master to be created.
struct OpenScene {
    Ref<MasterScene> master;
};
}  // namespace

Ref<MasterScene> MasterScene::Current() { return World::Get<OpenScene>().master; }

void MasterScene::Describe(Fields<MasterScene>& fields) {
    using Self = MasterScene;
    fields.Required("mainCam", &Self::mainCam).Optional("soundSourceData", &Self::soundSourceData);
    fields.Optional("backButton", &Self::backButton).Optional("activitySceneList", &Self::activitySceneList);
    fields.Method("UseOnlyTestSkip", &Self::UseOnlyTestSkip).Method("OnBackButton", &Self::OnBackButton);
}

void MasterScene::OnCreate() {
    // A later master leaves the slot alone while it is filled.
    if (!Current()) World::Get<OpenScene>().master = this;
    _defaultCamPosition = mainCam->Position();
    _defaultCamSize = mainCam->orthographicSize;
    if (soundSourceData) SoundManager::Instance().InitSoundSourceData(soundSourceData);
    GameData::Instance().ReadAheadPatientRigs();
    // An activity that is already set wins over the first one found among the children. With
    // neither, the atlas and the particle list stay empty.
    if (const Ref<ActivityBase> first = _currActivity ? _currActivity : GetComponentInChildren<ActivityBase>())
        SetCurrent(first);
}

void MasterScene::OnEnable() {
    if (backButton) backButton->onComplete.Add(this, &MasterScene::OnBackButton);
}

void MasterScene::OnDisable() {
    if (backButton) backButton->onComplete.RemoveAll();
}

void MasterScene::SetCurrent(Ref<ActivityBase> activity) {
    _currActivity = activity;
    _spriteAtlas = activity->activityAtlas;
    _particleList = activity->particleList;
}

void MasterScene::MoveToActivityScene(int index, Action fadeEnd, bool) {
    // An empty entry is ignored like a move under way, but an index outside the list throws.
    if (_isMoveScene || !activitySceneList.at(index)) return;
    _isMoveScene = true;
    currActivityIndex = index;
    // With no current activity, the first of the list is the one to turn off.
    _prevActivity = _currActivity ? _currActivity : activitySceneList[0];
    // From here on the getters and SpawnParticleEffect serve the next activity, although the
    // previous one is still on until the white is up.
    SetCurrent(activitySceneList[index]);
    // The white hides the switch, and gives the next activity's pictures time to arrive.
    activitySceneList[index]->Dress();
    ExpectPagesBelow(activitySceneList[index]->Object());
    for (const Ref<PixelSurface>& surface :
         activitySceneList[index]->Object().GetComponentsInChildren<PixelSurface>(true)) {
        surface->ReadAhead();
    }

    UISetter::FadeInWithWhite({this, [this, fadeEnd] {
                                   UISetter::SetActive(_prevActivity, false);
                                   // On a move to the activity that is already current, letting go
                                   // would drop the pages just asked for.
                                   if (_prevActivity != _currActivity) LetGoOfPagesBelow(_prevActivity->Object());
                                   SoundManager::Instance().StopAllEffect();
                                   ResetToCamPosition();
                                   ResetToCamSize();
                                   // Turning on comes after turning off, so a move to the same
                                   // activity restarts it and leaves it on.
                                   _currActivity->SetActive(true);
                                   // Cleared before fadeEnd, so that fadeEnd may itself start
                                   // another move.
                                   _isMoveScene = false;
                                   fadeEnd();
                                   ScreenEffectManager::Instance().Extension->FadeOut();
                               }});
}

void MasterScene::ResetToCamSize() {
    // A fitter works out the size from the window, so the saved size serves just cameras without
    // one.
    if (const Ref<CameraAutoAspect> fitter = mainCam->GetComponent<CameraAutoAspect>()) {
        fitter->RefreshResolution();
    } else {
        mainCam->orthographicSize = _defaultCamSize;
    }
}

GameObject& MasterScene::SpawnParticleEffect(int particleIndex, Vec2 position, ObjectRef parent, int particleOrder,
                                             bool isEnding) {
    return SpawnEffect(_particleList, particleIndex, position, parent ? parent : ObjectRef(this), particleOrder,
                       isEnding);
}

void MasterScene::OnBackButton() {
    // A refused move leaves the scene playing, so its routines must go on.
    if (UISetter::OnMoveToScene(GameData::ContentsSelect, ScreenData::ScreenEffectType::LoadingAnimation)) {
        StopAllRoutines();
        if (_currActivity) _currActivity->DoStopAllCoroutines();
    }
    Brelo::Module::CommonScene::AdmobController::HideBannerAds();
}

void MasterScene::UseOnlyTestSkip() {
    // On the last activity this does nothing: with three in the list and index 2, 3 < 3 is false.
    if (currActivityIndex + 1 < std::ssize(activitySceneList)) MoveToActivityScene(currActivityIndex + 1);
}

}  // namespace Scripts::Common
