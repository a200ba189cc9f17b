/*
 * Declares a list that grows by pages: AddApps adds cards, and Clear takes them all away together.
 */
#pragma once

#include "Engine/Content/Prefab.h"
#include "Engine/Ui/RectTransform.h"
#include "Module/Core/Scripts/Singleton.h"
#include "Module/Server/Scripts/Replies.h"

namespace Brelo::Module::CommonScene::MoreApp {

// The apps of the more-apps page, each further page below the ones before.
class MoreAppList : public Component {
public:
    using Words = const std::string&;

    static void Describe(Fields<MoreAppList>& fields);

    // Does not clear first: after an earlier filling, Clear must come before it, or the old cards
    // stay above the new ones.
    void Init(const std::vector<Server::App>& apps) { AddApps(apps); }
    void AddApps(const std::vector<Server::App>& appDatas);
    static std::vector<Server::App> FilterThisApp(const std::vector<Server::App>& appDatas);
    Ref<RectTransform> CreateApp(Words packageName, Words appleId, Words imgUrl, Words appName);
    void Clear();
    void OnClickApp(Words packageName, Words appleId);

    Prefab appPrefab;
    // One card for each app added, in the order added.
    std::vector<Ref<RectTransform>> appList;
};

}  // namespace Brelo::Module::CommonScene::MoreApp
