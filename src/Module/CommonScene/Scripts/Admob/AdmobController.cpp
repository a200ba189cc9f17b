/*
 * Decides from the service's init reply whether banners and interstitials may run, and passes the
 * request to the native bridge. Interstitials are also spaced out by a stored closing time.
 */
#include "Module/CommonScene/Scripts/Admob/AdmobController.h"

#include "Engine/Host/WallClock.h"
#include "Engine/Storage/Preferences.h"
#include "Module/Native/NativeManager.h"
#include "Module/Server/Scripts/ServerManager.h"

namespace Brelo::Module::CommonScene::AdmobController {
namespace {

// Points into the reply that ServerManager holds, so fetch it anew instead of keeping it.
const Server::Init* Policy() {
    const auto& reply = Server::ServerManager::Instance().initResponse;
    return reply ? &reply->data.init : nullptr;
}

void SwitchBanner(const std::string& action) {
    if (Policy() && Policy()->use_admob.banner == 1) Native::NativeManager::NativeBridge().BannerAd(action);
}

bool IsInterstitialDue() {
    if (!Policy() || Policy()->use_admob.interstitial != 1) return false;
    const std::int64_t lastClose = std::strtoll(Preferences::GetString(LAST_INTERSTITIAL_TIME).c_str(), nullptr, 10);
    // With an interval of 60000, a close at 1000000 allows the next advert from 1060000. Text
    // without a number reads as 0, which counts as never closed.
    return lastClose <= 0 || WallClock::Milliseconds() - lastClose >= Policy()->admob_interval;
}

}  // namespace

void HideBannerAds() { SwitchBanner("off"); }
void ShowBannerAds() { SwitchBanner("on"); }

void ShowInterstitialAds(Action onEnded) {
    if (!IsInterstitialDue()) return onEnded();
    const auto onClosed = [onEnded] {
        // Stamped on closing, so time spent watching does not count towards the interval.
        Preferences::SetString(LAST_INTERSTITIAL_TIME, std::to_string(WallClock::Milliseconds()));
        onEnded();
    };
    Native::NativeManager::NativeBridge().InterstitialAd("on", {&World::Current(), onClosed});
}

}  // namespace Brelo::Module::CommonScene::AdmobController
