/*
 * Checks against a recording host when adverts are requested and when the caller's end action
 * runs. That action runs at once if no advert is shown, otherwise only after the advert closes.
 */
#include "Module/CommonScene/Scripts/Admob/AdmobController.h"

#include "Engine/Host/WallClock.h"
#include "Module/Native/NativeManager.h"
#include "Module/Native/RecordingHost.h"
#include "Module/Server/Scripts/ServerManager.h"
#include "Support/GameTest.h"

namespace Brelo::Module::CommonScene {
namespace {

using AdmobControllerTest = GameTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(AdmobControllerTest, AdvertsFollowTheReplyAndKeepTheirInterval) {
    Native::RecordingHost& host = Native::RecordingHost::Install();
    Native::NativeManager::Init();
    // Drops the calls made by Init, so that later checks see only the adverts' calls.
    host.TakeCalls();
    int ended = 0;
    const Action onEnded{this, [&] { ++ended; }};

    // Before a reply has come nothing reaches the host, yet the caller is told to go on.
    AdmobController::HideBannerAds();
    AdmobController::ShowInterstitialAds(onEnded);
    EXPECT_THAT(host.TakeCalls(), IsEmpty());
    EXPECT_EQ(ended, 1);

    auto reply = std::make_shared<Server::InitResponse>();
    reply->data.init = {.admob_interval = 60'000, .use_admob = {.banner = 1, .interstitial = 1}};
    Server::ServerManager::Instance().initResponse = reply;
    AdmobController::HideBannerAds();
    AdmobController::ShowInterstitialAds(onEnded);
    EXPECT_THAT(host.TakeCalls(), ElementsAre("AdmobManager.hideBannerView()", testing::HasSubstr("showInterstitial")));
    EXPECT_EQ(ended, 1);
    // Closing raises the count to 2. The next request falls within the 60,000 ms interval, so it
    // ends at once, without an advert, as the third.
    Native::Plugin::Send("AndroidManager", "ClosedInterstitial");
    Step();
    AdmobController::ShowInterstitialAds(onEnded);
    EXPECT_EQ(ended, 3);
    EXPECT_THAT(host.TakeCalls(), IsEmpty());

    WallClock::Shift(60'000);
    AdmobController::ShowInterstitialAds(onEnded);
    EXPECT_EQ(host.TakeCalls().size(), 1);
}

}  // namespace
}  // namespace Brelo::Module::CommonScene
