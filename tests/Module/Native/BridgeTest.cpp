/*
 * Drives the native bridge from both ends: operations go out through `Bridge()`, and messages come
 * back as events named to "AndroidManager". Tests that install a RecordingHost check the outgoing
 * calls as text, in order. One test takes the host away altogether, and the desktop tests install
 * none and watch the opened pages, the callbacks and the journal file instead. The host belongs to
 * Plugin and not to the fixture, so a test sets up the one it needs before it first touches the
 * bridge.
 */
#include "Engine/Host/Browser.h"
#include "Engine/Host/Version.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Settings.h"
#include "Module/Native/Constant.h"
#include "Module/Native/Desktop/EventJournal.h"
#include "Module/Native/NativeManager.h"
#include "RecordingHost.h"
#include "Support/GameTest.h"

namespace Brelo::Module::Native {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BridgeTest : public GameTest {
protected:
    static INativeMessageBridge& Bridge() { return NativeManager::NativeBridge(); }
    // The step after the send lets a handler that waits for the next frame run before the test
    // looks.
    void Hear(const std::string& handler, const std::string& argument = "") {
        Plugin::Send("AndroidManager", handler, argument);
        Step();
    }
    // Listeners made here share one counter, so a test with two of them expects `calls` to reach
    // 2.
    Action Count() {
        return {this, [this] { ++calls; }};
    }

    int calls = 0;
};

TEST_F(BridgeTest, StartsThePluginOnceAndForwardsEachOperation) {
    RecordingHost& host = RecordingHost::Install();
    NativeManager::NativeEvent();
    // A change of scene must not start the plug-in again: the exact list below has room for one
    // init of each class.
    OpenObjects("- name: another scene");
    Bridge().MoreApp("a");
    Bridge().ShowAppPage("b");
    // "sideways" is neither on nor off and must reach no plug-in method: three actions, two banner
    // calls in the list.
    for (const char* action : {"on", "sideways", "off"}) Bridge().BannerAd(action);
    Bridge().ShowYoutube("c");
    Bridge().OpenWebAppView("d");
    Bridge().GdprSetting();
    EXPECT_THAT(host.TakeCalls(),
                ElementsAre("Util.init(activity)", "AdmobManager.init(activity, false)", "Util.moreApp(a)",
                            "Util.showAppPage(b)", "AdmobManager.showBannerView()", "AdmobManager.hideBannerView()",
                            "Util.showYoutube(c)", "Util.openWebAppView(d)", "AdmobManager.gdprSetting()"));
}

TEST_F(BridgeTest, FollowsTheConsentFormAndTheBanner) {
    RecordingHost& host = RecordingHost::Install();
    NativeManager::Init();
    Version::SetDebugBuild(false);
    NativeManager::BANNER_ID() = "ours";
    // Drops the calls made by Init, so that the next list begins with what the events cause.
    host.TakeCalls();
    Hear("ShowConsentForm");
    EXPECT_TRUE(Bridge().IsShowConsentForm());
    Hear("OnInitAdmob");
    EXPECT_FALSE(Bridge().IsShowConsentForm());
    EXPECT_THAT(host.TakeCalls(),
                ElementsAre("AdmobManager.addBanner(ours)", "AdmobManager.loadInterstitial(test-unit/interstitial)"));
    Version::SetDebugBuild(true);
    Hear("OnInitAdmob");
    EXPECT_EQ(host.TakeCalls().at(0), "AdmobManager.addBanner(test-unit/banner)");

    Hear("OnSuccessAddBanner", "90");
    // A fraction, an empty text and a number too large for 32 bits must each leave the height of
    // 90 as it was.
    for (const char* notWhole : {"12.5", "", "99999999999"}) Hear("BannerHeight", notWhole);
    // The view is 2 * 3.6 = 7.2 units high over 720 pixels, so 90 pixels make 0.9 units.
    EXPECT_FLOAT_EQ(Bridge().GetBannerHeight(3.6f, 720), 0.9f);
    Hear("OnFailedAddBanner");
    EXPECT_EQ(Bridge().GetBannerHeight(3.6f, 720), 0);
}

TEST_F(BridgeTest, OnlyTheLatestInterstitialHearsItsCloseAndOnlyOnce) {
    RecordingHost::Install();
    Bridge().InterstitialAd("on", {this, [] { ADD_FAILURE(); }});
    Bridge().InterstitialAd("on", Count());
    // "off" neither calls its own listener nor displaces the one waiting from the last "on".
    Bridge().InterstitialAd("off", {this, [] { ADD_FAILURE(); }});
    Hear("ClosedInterstitial");
    Hear("ClosedInterstitial");
    EXPECT_EQ(calls, 1);
}

TEST_F(BridgeTest, WithoutAPluginNobodyIsLeftWaiting) {
    // With no host the video and the advert can't run, yet both listeners must still be called, or
    // the game would wait for ever.
    Plugin::UseHost(nullptr);
    NativeManager::NativeEvent().AddIntroVideoListener(Count());
    Bridge().ShowIntroVideo();
    Bridge().InterstitialAd("on", Count());
    Step(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Bridge().GetVersionCode(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("_utilInstance is Null", ">> _admobManagerInstance is Null"));
}

TEST_F(BridgeTest, TheDesktopOpensOnlyWebPagesAndShowsNoAdvert) {
    std::vector<std::string> opened;
    Browser::Opening().Add(this, [&](const std::string& url) { opened.push_back(url); });
    Bridge().ShowAppPage("no.store.set");
    Settings::Load(R"({"store_page": "https://store.example/?id="})");
    // The ampersand is escaped to %26, so that the name stays one value of the query.
    Bridge().ShowAppPage("a&b");
    Bridge().OpenWebView("file:///etc/passwd");
    Bridge().OpenWebView("https://example.org/terms");
    EXPECT_THAT(opened, ElementsAre("https://store.example/?id=a%26b", "https://example.org/terms"));

    Bridge().InterstitialAd("on", Count());
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Bridge().GetVersionCode(), Version::Code());
    EXPECT_FALSE(Bridge().IsGdprSettingRequired());
}

TEST_F(BridgeTest, TheDesktopReportsTheEndOfItsIntroOnce) {
    NativeManager::NativeEvent().AddIntroVideoListener(Count());
    Bridge().ShowIntroVideo();
    StepSeconds(8);
    EXPECT_EQ(calls, 1);
}

TEST_F(BridgeTest, TheJournalKeepsTheNewestCallsWithinItsBound) {
    const std::string padding(4000, 'x');
    // The padding alone comes to 200 * 4000 = 800,000 characters.
    for (int i = 0; i < 200; ++i) Bridge().MoreApp(fmt::format("{}-{}", padding, i));
    const std::string journal = DataFolder::Read("events.jsonl").value();
    EXPECT_LE(journal.size(), EventJournal::kMaxBytes);
    // Old records go as whole lines: the file still begins at the start of a record.
    EXPECT_TRUE(journal.starts_with("{\"time\":"));
    EXPECT_THAT(journal.substr(journal.size() - 20), HasSubstr("x-199\"]}\n"));
}

}  // namespace
}  // namespace Brelo::Module::Native
