/*
 * Fills the side column from the service's data: a button for the page of more apps, a video link
 * and a row of app pictures. Init switches each part on or off, and the click handlers open the
 * target and report the click.
 */
#include "Module/CommonScene/Scripts/Home/SideAds.h"

#include "Engine/Content/Fields.h"
#include "Engine/Net/Url.h"
#include "Module/CommonScene/Scripts/Util/Shell.h"

namespace Brelo::Module::CommonScene::MoreApp {

REGISTER_COMPONENT(SideAds);

void SideAds::Describe(Fields<SideAds>& fields) { REQUIRED_FIELDS(moreAppPage, moreApp, youtube, apps); }

void SideAds::Init(const Server::UseMores& useMores, const Server::Youtube& youtubeData,
                   const std::vector<Server::App>& appDatas) {
    // HomeScene hides the column before it retries, so it has to be shown again here.
    SetActive(true);
    moreApp->SetActive(useMores.more_apps == 1);
    // Clearing first keeps a repeated Init from opening the page twice per click.
    moreApp->onClick.RemoveAll();
    moreApp->onClick.Add(this, &SideAds::OnButtonMore);

    _youtubeLink = youtubeData.link;
    youtube->SetActive(useMores.youtube == 1);
    if (useMores.youtube == 1) youtube->Init(youtubeData.img, {}, {this, &SideAds::OnButtonYoutube});
    // An empty list hides every app slot.
    InitSideApps(useMores.home_apps == 1 ? FilterThisApp(appDatas) : std::vector<Server::App>());
}

std::vector<Server::App> SideAds::FilterThisApp(const std::vector<Server::App>& appDatas) {
    return OtherApps(appDatas);
}

void SideAds::InitSideApps(const std::vector<Server::App>& validApps) {
    for (size_t i = 0; i < apps.size(); ++i) {
        // With four slots and two apps, slots 2 and 3 are hidden; apps beyond the last slot are
        // left out.
        apps[i]->SetActive(i < validApps.size());
        if (i >= validApps.size()) continue;
        apps[i]->Init(validApps[i].img_url, {},
                      {this, [this, app = validApps[i]] { OnButtonApp(app.package_name, app.apple_id); }});
    }
}

void SideAds::OnButtonApp(const std::string& packageName, const std::string&) {
    VisitStore(packageName, "home_ad_app", 1, 0, 0);
}

void SideAds::OnButtonYoutube() {
    // Only a web link is opened, but the click is reported either way.
    if (Url::IsWeb(_youtubeLink)) Bridge().ShowYoutube(_youtubeLink);
    GameEntry("home_ad_youtube");
    Service().LogClickRequest(1, 0, 0, 0, "youtube");
}

}  // namespace Brelo::Module::CommonScene::MoreApp
