#pragma once

#include "Engine/Ui/Button.h"
#include "Module/CommonScene/Scripts/MoreApp/DotNavigation.h"
#include "Module/CommonScene/Scripts/MoreApp/LoopBanner.h"
#include "Module/CommonScene/Scripts/MoreApp/MoreAppList.h"
#include "Module/Core/Scripts/CustomUIButton.h"

namespace Brelo::Module::CommonScene::MoreApp {

// The full-screen page of the maker's other apps. It fetches more of them as it is scrolled.
class MoreAppPage : public Component {
public:
    static constexpr float REQUEST_ADD_MOREAPP_DISTANCE = 1400;
    static constexpr int REQUEST_APP_COUNT = 20;

    static void Describe(Fields<MoreAppPage>& fields);
    void OnEnable() override;
    void OnDisable() override;

    // The page shows when its first reply has come.
    void Open();
    void Show(Server::Reply<Server::MoreAppResponse> moreAppData);

    void OnButtonClose();
    void OnButtonLogo();
    void OnRootScrollValueChanged(Vec2 value);
    void OnChangeTopBannerPage(int page) { dotNavigation->On(page); }

    Ref<LoopBanner> loopBanner;
    Ref<DotNavigation> dotNavigation;
    Ref<MoreAppList> appList;
    Ref<GameObject> footer;
    Ref<Core::CustomUIButton> closeButton;
    Ref<Button> breloLogo;
    Ref<ScrollView> rootScroll;

private:
    void AddPage(Server::Reply<Server::MoreAppResponse> reply);

    // That of the last page shown. The service client also keeps the pages that came too late to be shown.
    std::optional<std::string> _lastKey;
    bool _waitInitResponse = false;
    // Owns the request for a further page, from its sending until a page has come or this one is closed.
    std::optional<Tracked> _waitMoreResponse;
};

}  // namespace Brelo::Module::CommonScene::MoreApp
