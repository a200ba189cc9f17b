/*
 * Declares the column component that HomeScene fills through Init once the service's switches are
 * known. Scene data supplies the buttons, and Init attaches their handlers.
 */
#pragma once

#include "Module/CommonScene/Scripts/MoreApp/ImageUrlButton.h"
#include "Module/CommonScene/Scripts/MoreApp/MoreAppPage.h"

namespace Brelo::Module::CommonScene::MoreApp {

// The home screen's column of the maker's other apps.
class SideAds : public Component {
public:
    static void Describe(Fields<SideAds>& fields);

    void Init(const Server::UseMores& useMores, const Server::Youtube& youtubeData,
              const std::vector<Server::App>& appDatas);
    static std::vector<Server::App> FilterThisApp(const std::vector<Server::App>& appDatas);
    void InitSideApps(const std::vector<Server::App>& validApps);

    void OnButtonMore() { moreAppPage->Open(); }
    void OnButtonApp(const std::string& packageName, const std::string& appleId);
    void OnButtonYoutube();

    Ref<MoreAppPage> moreAppPage;
    Ref<Button> moreApp;
    Ref<ImageUrlButton> youtube;
    // The scene fixes the number of slots, and with it how many apps can appear.
    std::vector<Ref<ImageUrlButton>> apps;

private:
    // Kept from Init, because the click comes later.
    std::string _youtubeLink;
};

}  // namespace Brelo::Module::CommonScene::MoreApp
