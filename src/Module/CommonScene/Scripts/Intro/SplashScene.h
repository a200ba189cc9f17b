#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/UiImage.h"
#include "Module/Core/Scripts/Singleton.h"
#include "Module/Localize/Scripts/bundleRequestError.h"

namespace Brelo::Module::CommonScene {

// Stays for at least two seconds, while the service is asked and the language pack loads. What cannot be got past ends
// in a popup whose button quits.
class SplashScene : public Component {
public:
    static void Describe(Fields<SplashScene>& fields);
    void OnCreate() override;

    void OnInternetConnectOk() { StartRoutine(CInit()); }
    // Goes on only when both the wait and the loading are over.
    void LoadNextScene();

    Ref<SpriteRenderer> bg;
    Ref<Slider> loadingBar;
    Ref<UiImage> loadingbarBack, loadingbarFront;
    std::string nextScene;

private:
    Routine CInit();
    void OnPackLoaded(bool loaded, const Localize::bundleRequestError& error);
    void ShowPrivacyNotice();

    bool _isStart = false;
    bool _isBundleLoading = false;
};

}  // namespace Brelo::Module::CommonScene
