#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Native {

// What the game asks of the platform. Nothing here reports failure: a page either opens or does not.
class INativeMessageBridge {
public:
    virtual void MoreApp(const std::string& identifier) = 0;
    // The store page of a package.
    virtual void ShowAppPage(const std::string& identifier) = 0;
    // "on" or "off".
    virtual void BannerAd(const std::string& action) = 0;
    // Only "on" does anything, or calls onClosed.
    virtual void InterstitialAd(const std::string& action, Action onClosed) = 0;
    // In world units.
    virtual float GetBannerHeight() = 0;
    virtual float GetBannerHeight(float unitHeight, float screenHeight) = 0;
    virtual void OpenWebView(const std::string& url) = 0;
    virtual void SetLocalPush(const std::string& key, const std::string& title, const std::string& contents,
                              float duration, float renewTime, bool isTest) = 0;
    virtual int GetVersionCode() = 0;
    virtual void ShowYoutube(const std::string& url) = 0;
    virtual void OpenWebAppView(const std::string& url) = 0;
    // Its end is reported once, through NativeEvent.
    virtual void ShowIntroVideo() = 0;
    virtual bool IsShowConsentForm() = 0;
    virtual void GdprSetting() = 0;
    virtual bool IsGdprSettingRequired() = 0;

protected:
    ~INativeMessageBridge() = default;
};

}  // namespace Brelo::Module::Native
