/*
 * Small helpers that give the scenes the init data, pictures, web pages and popup buttons.
 */
#include "Module/CommonScene/Scripts/Util/Shell.h"

#include "Engine/Net/Url.h"

namespace Brelo::Module::CommonScene {

const Server::InitData& InitData() {
    // Static, because a reference to it is returned and must outlive the call.
    static const Server::InitData none;
    return Service().initResponse ? Service().initResponse->data : none;
}

Asset<Sprite> LoadPicture(const std::string& path) { return LoadAsset<Sprite>(path + "#picture"); }

void OpenPage(const std::string& url) {
    if (Url::IsWeb(url)) Bridge().OpenWebView(url);
}

void HideExit(Ref<Popup::PopupBase> popup) {
    if (popup) popup->SetActiveExitButton(false);
}

Popup::PopupCallback QuitButton(Action before) {
    // The callback keeps its own copy of `before`, since the parameter is gone by the time the
    // button is pressed.
    return {&World::Current(), [before] {
                before();
                World::Current().Quit();
            }};
}

}  // namespace Brelo::Module::CommonScene
