/*
 * Declares the component that joins the game's bridge interface to the plug-in. Operations go out
 * through two PluginObjects, and replies come in through OnPluginMessage, which updates the
 * private state. Queries such as GetBannerHeight and IsShowConsentForm read that state without
 * asking the plug-in.
 */
#pragma once

#include "Module/Native/INativeMessageBridge.h"
#include "Module/Native/NativeEvent.h"
#include "Module/Native/Plugin.h"

namespace Brelo::Module::Native {

// Turns each operation of the bridge into a call on the plug-in, and takes the plug-in's messages.
class AndroidManager : public NativeEvent, public INativeMessageBridge, public PluginReceiver {
public:
    // The second argument of the advert instance's init; OnCreate passes Release, which is false.
    struct AdmobStatus {
        static constexpr bool Release = false;
        static constexpr bool Debug = true;
    };

    void OnCreate() override;
    void OnPluginMessage(const std::string& handler, const std::string& argument) override;

    void MoreApp(const std::string& identifier) override;
    void ShowAppPage(const std::string& identifier) override;
    void BannerAd(const std::string& action) override;
    void InterstitialAd(const std::string& action, Action onClosed) override;
    float GetBannerHeight() override;
    float GetBannerHeight(float unitHeight, float screenHeight) override;
    void OpenWebView(const std::string& url) override;
    void SetLocalPush(const std::string& key, const std::string& title, const std::string& contents, float duration,
                      float renewTime, bool isTest) override;
    int GetVersionCode() override;
    void ShowYoutube(const std::string& url) override;
    void OpenWebAppView(const std::string& url) override;
    void ShowIntroVideo() override;
    // True from the ShowConsentForm message until OnInitAdmob arrives.
    bool IsShowConsentForm() override { return _isShowConsentForm; }
    void GdprSetting() override;
    bool IsGdprSettingRequired() override;

    std::string GetCountry();
    void ShowCompanyPage();
    // This app's own store page.
    void ShowAppPage();
    bool IsWifiConnected();
    void OpenSetting();

private:
    void OnInitAdmob();
    void BannerHeight(const std::string& pixels);
    void ClosedInterstitial(const std::string& argument);

    // In screen pixels, as last reported; 0 until a banner reports its height and after one fails.
    int _bannerPixelHeight = 0;
    std::string _currentActivity;
    PluginObject _utilInstance;
    PluginObject _admobManagerInstance;
    // Held from InterstitialAd("on") until the close is reported, then emptied before it is
    // called.
    Action _interstitialAdClosed;
    bool _isShowConsentForm = false;
};

}  // namespace Brelo::Module::Native
