/*
 * Passes the bridge's operations to the plug-in's util or advert instance by method name, and
 * handles the messages that come back. OnCreate starts both instances; once the advert side
 * reports OnInitAdmob, the banner and the first interstitial are requested. Later messages update
 * the banner's pixel height and the consent flag, run the stored close callback or raise the intro
 * video event. A call on a missing instance does nothing and a question returns its fallback, so a
 * separate check stands only where something more has to happen.
 */
#include "Module/Native/AndroidManager.h"

#include <charconv>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Version.h"
#include "Module/Core/Scripts/PushData.h"
#include "Module/Native/Constant.h"
#include "Module/Native/NativeManager.h"

namespace Brelo::Module::Native {
namespace {

// A debug build takes the test id even when a setting is filled in; a release build takes it only
// for an empty setting. An empty BANNER_ID thus gives "test-unit/banner" in either build.
std::string UnitId(const std::string& setting, const char* testId) {
    const std::string id = Version::IsDebugBuild() || setting.empty() ? testId : setting;
    Log::Debug("unit id : {}", id);
    return id;
}

std::string InterstitialUnitId() {
    return UnitId(NativeManager::INTERSTITIAL_ID(), Constant::AosAdmob::INTERSTITIAL_FOR_TEST);
}

// Returns the method name unchanged, so it can wrap the argument of Call or Ask and log just
// before the call is made.
const char* Announced(const char* operation, const char* method) {
    Log::Debug("{}() Call native android-method {}", operation, method);
    return method;
}

}  // namespace

void AndroidManager::OnCreate() {
    Log::Debug("_____ AndroidManager Init()");
    // Must be read before the two init calls below, which hand it to the plug-in.
    _currentActivity = Plugin::CurrentActivity();
    _utilInstance = Plugin::GetInstance(Plugin::kUtil);
    _admobManagerInstance = Plugin::GetInstance(Plugin::kAdmobManager);
    if (_utilInstance) {
        Log::Debug("UtilInit() Call native android-method Init");
        _utilInstance.Call("init", {_currentActivity});
    }
    if (_admobManagerInstance) {
        Log::Debug("AdmobInit() Call android-native method Init");
        _admobManagerInstance.Call("init", {_currentActivity, AdmobStatus::Release});
    }
}

void AndroidManager::MoreApp(const std::string& identifier) { _utilInstance.Call("moreApp", {identifier}); }
void AndroidManager::ShowAppPage(const std::string& identifier) { _utilInstance.Call("showAppPage", {identifier}); }
void AndroidManager::ShowYoutube(const std::string& url) { _utilInstance.Call("showYoutube", {url}); }
void AndroidManager::OpenWebAppView(const std::string& url) { _utilInstance.Call("openWebAppView", {url}); }
void AndroidManager::GdprSetting() { _admobManagerInstance.Call("gdprSetting"); }
bool AndroidManager::IsGdprSettingRequired() { return _admobManagerInstance.Ask("isGdprSettingRequired", false); }

void AndroidManager::BannerAd(const std::string& action) {
    if (action == "on") _admobManagerInstance.Call("showBannerView");
    if (action == "off") _admobManagerInstance.Call("hideBannerView");
}

// For an action other than "on", onClosed is dropped without being called. Without an advert
// instance it runs at once, inside this call; otherwise it waits for the ClosedInterstitial
// message.
void AndroidManager::InterstitialAd(const std::string& action, Action onClosed) {
    if (action != "on") return;
    if (!_admobManagerInstance) {
        Log::Error(">> _admobManagerInstance is Null");
        return onClosed();
    }
    // Stored before the call, so that it is in place whenever the close is reported. There is room
    // for one callback: a second request before the close replaces the first.
    _interstitialAdClosed = std::move(onClosed);
    _admobManagerInstance.Call("showInterstitial", {InterstitialUnitId()});
}

float AndroidManager::GetBannerHeight() {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera there is no scale to convert with, so the height is 0.
    return camera ? GetBannerHeight(camera->orthographicSize, Screen::Height()) : 0;
}

float AndroidManager::GetBannerHeight(float unitHeight, float screenHeight) {
    // unitHeight is half the visible height, as orthographicSize is, hence the 2. With unitHeight
    // 5, a banner of 100 pixels and a screen of 1000, the result is 2 * 5 * 100 / 1000 = 1 world
    // unit. screenHeight must not be 0.
    return 2 * unitHeight * _bannerPixelHeight / screenHeight;
}

void AndroidManager::OpenWebView(const std::string& url) {
    if (!_utilInstance) return Log::Error("_utilInstance is Null");
    _utilInstance.Call("openWebView", {url});
}

void AndroidManager::SetLocalPush(const std::string& key, const std::string& title, const std::string& contents,
                                  float duration, float renewTime, bool isTest) {
    // The six values travel as one JSON string, so the plug-in's method takes a single argument.
    const std::string json = Core::PushData{key, title, contents, duration, renewTime, isTest}.SaveToJson();
    Log::Debug("Json Data >> {}", json);
    _utilInstance.Call("setLocalPush", {json});
}

int AndroidManager::GetVersionCode() {
    const int version = _utilInstance.Ask("getVersion", 0);
    Log::Debug("version : {}", version);
    return version;
}

void AndroidManager::ShowIntroVideo() {
    if (!_utilInstance) {
        Log::Error("_utilInstance is Null");
        // Nothing but the video's end moves the logo scene on.
        return Plugin::Send(Name(), "OnIntroVideoFinished");
    }
    _utilInstance.Call("showIntroVideo");
}

std::string AndroidManager::GetCountry() {
    // The type is spelled out because "AOS" alone would make T a const char*, which PluginValue
    // does not hold. The method string has to equal the one DesktopHost::CallUtil compares with,
    // or the answer there is "AOS".
    return _utilInstance.Ask<std::string>(Announced("GetCountry", "getContury"), "AOS");
}
void AndroidManager::ShowCompanyPage() { _utilInstance.Call(Announced("ShowCompanyPage", "showCompanyPage")); }
void AndroidManager::ShowAppPage() { _utilInstance.Call(Announced("ShowAppPage", "showAppPage")); }
void AndroidManager::OpenSetting() { _utilInstance.Call(Announced("OpenSetting", "openSetting")); }
bool AndroidManager::IsWifiConnected() {
    return _utilInstance.Ask(Announced("IsWifiConnected", "isWifiConnected"), false);
}

// Entry point for messages sent through Plugin::Send. Handlers are matched by exact name, and an
// unknown one is only logged.
void AndroidManager::OnPluginMessage(const std::string& handler, const std::string& argument) {
    if (handler == "ShowConsentForm") {
        _isShowConsentForm = true;
    } else if (handler == "OnInitAdmob") {
        OnInitAdmob();
    } else if (handler == "OnSuccessAddBanner" || handler == "OnAdBannerOpen") {
        Log::Debug("{} => bannerHeight : {}", handler, argument);
        BannerHeight(argument);
    } else if (handler == "BannerHeight") {
        BannerHeight(argument);
    } else if (handler == "OnFailedAddBanner") {
        Log::Debug("OnFailedAddBanner => {}", argument);
        // No banner is shown, so GetBannerHeight must give 0 and not an earlier banner's height.
        _bannerPixelHeight = 0;
    } else if (handler == "OnAdBannerClicked" || handler == "OnAdBannerClosed" || handler == "OpenInterstitial") {
        Log::Debug("{}() Called by native android :{}", handler, argument);
    } else if (handler == "ClosedInterstitial") {
        ClosedInterstitial(argument);
    } else if (handler == "OnIntroVideoFinished") {
        introVideoEvent();
    } else {
        Log::Warning("unknown message from the plug-in: {}", handler);
    }
}

// Runs when the plug-in reports that adverts are ready, which also ends the consent form. The
// banner id is read here, so it must be set by then; the interstitial id is read again at each
// showing.
void AndroidManager::OnInitAdmob() {
    _isShowConsentForm = false;
    _admobManagerInstance.Call("addBanner",
                               {UnitId(NativeManager::BANNER_ID(), Constant::AosAdmob::BANNER_ID_FOR_TEST)});
    _admobManagerInstance.Call("loadInterstitial", {InterstitialUnitId()});
}

void AndroidManager::BannerHeight(const std::string& pixels) {
    Log::Debug("Banner Height : {}", pixels);
    int height = 0;
    const char* end = pixels.data() + pixels.size();
    const auto [stop, error] = std::from_chars(pixels.data(), end, height);
    // The height changes only if the whole text is a number that fits an int: "120" sets 120,
    // while "", "120px" or an overflowing number keeps the previous height.
    if (error == std::errc() && stop == end) _bannerPixelHeight = height;
}

void AndroidManager::ClosedInterstitial(const std::string& argument) {
    Log::Debug("ClosedInterstitial() Called by native android :{}", argument);
    if (!_interstitialAdClosed) Log::Debug("_interstitialAdClosed event null");
    // Forgotten first: the callback may ask for another advert.
    std::exchange(_interstitialAdClosed, {})();
}

}  // namespace Brelo::Module::Native
