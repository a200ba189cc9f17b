/*
 * Fills the list with cards, one for each app that FilterThisApp lets through, and appends to what
 * is there, so later pages go below.
 */
#include "Module/CommonScene/Scripts/MoreApp/MoreAppList.h"

#include "Engine/Content/Fields.h"
#include "Module/CommonScene/Scripts/MoreApp/ImageUrlButton.h"
#include "Module/CommonScene/Scripts/Util/Shell.h"

namespace Brelo::Module::CommonScene::MoreApp {

REGISTER_COMPONENT(MoreAppList);

void MoreAppList::Describe(Fields<MoreAppList>& fields) { REQUIRED_FIELDS(appPrefab); }

std::vector<Server::App> MoreAppList::FilterThisApp(const std::vector<Server::App>& appDatas) {
    return OtherApps(appDatas);
}

void MoreAppList::AddApps(const std::vector<Server::App>& appDatas) {
    // The ordering covers this batch alone; cards from earlier calls are not sorted again.
    for (const Server::App& app : InViewOrder(FilterThisApp(appDatas))) {
        appList.push_back(CreateApp(app.package_name, app.apple_id, app.img_url, app.ad_name));
        appList.back()->Object().name = app.package_name;
    }
}

Ref<RectTransform> MoreAppList::CreateApp(Words packageName, Words appleId, Words imgUrl, Words appName) {
    // The capture copies the strings behind the references, so the tap still has them after
    // appDatas is gone.
    return FillCard(appPrefab.Instantiate(this), imgUrl, appName,
                    {this, [=, this] { OnClickApp(packageName, appleId); }});
}

void MoreAppList::Clear() {
    // The list is emptied before the first card is destroyed, and can be filled again.
    for (const Ref<RectTransform>& item : std::exchange(appList, {})) item->Object().Destroy();
}

void MoreAppList::OnClickApp(Words packageName, Words) { VisitStore(packageName, "moreapp_list", 0, 1, 0); }

}  // namespace Brelo::Module::CommonScene::MoreApp
