/*
 * Answers the bridge's plug-in calls on a desktop. Call journals the call, then picks a handler by
 * class name; questions are answered by the return value, while events go through Plugin::Send and
 * arrive in a later step. A method without a branch, such as setLocalPush, is only journalled and
 * returns an empty PluginValue, for which Ask gives its fallback.
 */
#include "Module/Native/Desktop/DesktopHost.h"

#include "Engine/Content/Prefab.h"
#include "Engine/Host/Browser.h"
#include "Engine/Host/Locale.h"
#include "Engine/Host/Version.h"
#include "Engine/Net/Url.h"
#include "Engine/Storage/Settings.h"
#include "Module/Native/Desktop/EventJournal.h"
#include "Module/Native/NativeManager.h"

namespace Brelo::Module::Native {
namespace {

// Opens nothing when the setting is empty. The escaped ending is joined on with no separator, so
// the address must stop exactly where the ending is to begin.
void OpenPageOfSetting(const std::string& setting, const std::string& ending = "") {
    const std::string address = Settings::Text(setting);
    if (!address.empty()) Browser::OpenUrl(address + Url::Escape(ending));
}

}  // namespace

bool DesktopHost::HasClass(const std::string& className) const {
    return className == Plugin::kUtil || className == Plugin::kAdmobManager || className == Plugin::kAirbridgeManager;
}

PluginValue DesktopHost::Call(const std::string& className, const std::string& method,
                              const PluginArguments& arguments) {
    EventJournal::RecordCall(className, method, arguments);
    // Only a first argument that is a string is passed on; otherwise CallUtil gets an empty
    // string.
    const std::string* text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
    if (className == Plugin::kUtil) return CallUtil(method, text ? *text : "");
    if (className == Plugin::kAdmobManager) return CallAdmob(method);
    return {};
}

PluginValue DesktopHost::CallUtil(const std::string& method, const std::string& argument) {
    if (method == "getVersion") return Version::Code();
    if (method == "getContury") return Locale::Country();
    // A desktop's connection is taken to be unmetered.
    if (method == "isWifiConnected") return true;

    if (method == "openWebView" || method == "openWebAppView" || method == "showYoutube") {
        Browser::OpenUrl(argument);
    } else if (method == "moreApp" || method == "showAppPage") {
        // AndroidManager::ShowAppPage() sends no identifier, which means this app's own page.
        OpenPageOfSetting("store_page", argument.empty() ? NativeManager::PackageIdentifier() : argument);
    } else if (method == "showCompanyPage") {
        OpenPageOfSetting("company_page");
    } else if (method == "showIntroVideo") {
        ShowIntroVideo();
    }
    return {};
}

PluginValue DesktopHost::CallAdmob(const std::string& method) {
    if (method == "isGdprSettingRequired") return false;

    if (method == "init") {
        Plugin::Send(Plugin::kBridgeObject, "OnInitAdmob");
    } else if (method == "addBanner") {
        Plugin::Send(Plugin::kBridgeObject, "OnFailedAddBanner", "no adverts");
    } else if (method == "showInterstitial") {
        // Reports a close although nothing was shown, since the callback stored by InterstitialAd
        // runs only on this message.
        Plugin::Send(Plugin::kBridgeObject, "ClosedInterstitial", "no adverts");
    }
    return {};
}

void DesktopHost::ShowIntroVideo() {
    // The video already set reports the end itself, so a repeated call must not start another.
    if (_introVideo) return;
    if (const Prefab video = Prefab::Load("Native/IntroVideo")) {
        _introVideo = video.Instantiate();
    } else {
        // Without the prefab the end is still reported, as the logo scene waits for it.
        Plugin::Send(Plugin::kBridgeObject, "OnIntroVideoFinished");
    }
}

}  // namespace Brelo::Module::Native
