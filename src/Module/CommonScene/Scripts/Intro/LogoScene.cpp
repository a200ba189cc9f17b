/*
 * Starts Firebase and the intro video on the first frame, and loads nextScene when the platform
 * reports the video's end.
 */
#include "Module/CommonScene/Scripts/Intro/LogoScene.h"

#include "Engine/Content/Fields.h"
#include "Engine/Scene/Scenes.h"
#include "Module/CommonScene/Scripts/Util/Shell.h"

namespace Brelo::Module::CommonScene {

REGISTER_COMPONENT(LogoScene);

void LogoScene::Describe(Fields<LogoScene>& fields) { REQUIRED_FIELDS(nextScene); }

void LogoScene::OnFirstFrame() {
    Firebase::FirebaseManager::Instance().Init();
    Bridge().ShowIntroVideo();
}

void LogoScene::OnEnable() {
    _platform = Native::NativeManager::NativeEvent();
    _platform->AddIntroVideoListener({this, &LogoScene::OnIntroVideoFinish});
}

void LogoScene::OnDisable() {
    // The listener is removed from the object that OnEnable stored, with this as the key; the
    // field is empty if OnEnable never ran.
    if (_platform) _platform->RemoveIntroVideoListener(this);
}

void LogoScene::OnIntroVideoFinish() { Scenes::Load(nextScene); }

}  // namespace Brelo::Module::CommonScene
