#pragma once

#include "Module/Core/Scripts/Singleton.h"

// Applies the advert policy of the service's init reply. Without a reply there are no adverts.
namespace Brelo::Module::CommonScene::AdmobController {

// The preference that holds when the last interstitial closed, in milliseconds since 1970.
inline constexpr char LAST_INTERSTITIAL_TIME[] = "last_interstitial_time";

void HideBannerAds();
void ShowBannerAds();
// When no advert is due, onEnded is called at once.
void ShowInterstitialAds(Action onEnded);

}  // namespace Brelo::Module::CommonScene::AdmobController
