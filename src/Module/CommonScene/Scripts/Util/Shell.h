#pragma once

#include "Module/Firebase/FirebaseManager.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"
#include "Module/Native/NativeManager.h"
#include "Module/Popup/Scripts/PopupManager.h"
#include "Module/Server/Scripts/ServerManager.h"

namespace Brelo::Module::CommonScene {

// The managers that the start-up and home scenes call on every other line.
inline Server::ServerManager& Service() { return Server::ServerManager::Instance(); }
inline Native::INativeMessageBridge& Bridge() { return Native::NativeManager::NativeBridge(); }
inline Localize::LocalizeResourceManager& Language() { return Localize::LocalizeResourceManager::Instance(); }
inline Popup::PopupExtension& Popups() { return Popup::PopupManager::Instance().Extension(); }
inline void ClosePopup() { Popup::PopupManager::Instance().DestroyPopup(); }
inline void GameEntry(const std::string& name) { Firebase::FirebaseManager::Instance().GameEntry(name); }
inline std::string PackText(const std::string& key) { return Language().GetStringByKey(key); }
inline std::string BuiltInText(const std::string& key) { return Language().GetDefaultStringByKey(key); }

// What the init reply holds; all empty while there is none.
const Server::InitData& InitData();
// The resource at that path, which is a sheet of one picture.
Asset<Sprite> LoadPicture(const std::string& path);
// Through the platform's web view; an address that is not http or https opens nothing.
void OpenPage(const std::string& url);
// For a popup that only its button may close. It may be empty.
void HideExit(Ref<Popup::PopupBase> popup);
// What a popup's button does to quit the app, after `before`.
Popup::PopupCallback QuitButton(Action before = {});

// The promoted records other than this app's own, in their order.
template <class Record>
std::vector<Record> OtherApps(std::vector<Record> records) {
    std::erase_if(records, [](const Record& record) {
        return record.package_name == Native::NativeManager::PackageIdentifier();
    });
    return records;
}

template <class Record>
std::vector<Record> InViewOrder(std::vector<Record> records) {
    std::ranges::stable_sort(records, {}, &Record::view_order);
    return records;
}

}  // namespace Brelo::Module::CommonScene
