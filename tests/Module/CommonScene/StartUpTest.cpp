// The real start-up and home scenes against a local service.
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Browser.h"
#include "Engine/Host/WallClock.h"
#include "Engine/Net/Http.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Ui/Text.h"
#include "Module/CommonScene/Scripts/Home/HomeScene.h"
#include "Module/CommonScene/Scripts/PrivacyPoiicy/PrivacyPolicyScene.h"
#include "Module/CommonScene/Scripts/Util/Shell.h"
#include "Module/Native/RecordingHost.h"
#include "Support/GameTest.h"
#include "Support/LocalServer.h"
#include "Support/TestContent.h"

namespace Brelo::Module::CommonScene {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The main reply and the list of further apps; Serve and ServePage set their answers.
constexpr auto kInit = "/rpc/mobile/pomuru/main/init/v2/";
constexpr auto kMore = "/rpc/mobile/pomuru/main/more_app/v2/";

// The real one belongs to a layer above this.
class HomeSoundManager : public Component {
public:
    // Both fields are optional, and nothing in these tests reads them.
    static void Describe(Fields<HomeSoundManager>& fields) { OPTIONAL_FIELDS(homeSoundData, playBtn); }
    std::string homeSoundData, playBtn;
};
REGISTER_COMPONENT(HomeSoundManager);

// Runs the real scenes from launch to home. A test first sets the server's answers with Serve,
// then calls Launch, and then reads the active scene, the newest popup and the list of opened
// addresses. Preferences outlast a Launch, so calling it twice plays a second run on the same
// device.
class StartUp : public GameTest {
protected:
    StartUp() {
        // A bare scene for the play button to lead to.
        _content.Write("Intro/04.Intro.scene.yaml", "objects: [{use: Common/Camera}]");
        Image(64, 64, {255, 0, 0, 255}).SavePng(_content.Folder() / "red.png");
        server.Answer("/red.png", {Content::ReadBytes("red.png")});
        // Arrives as a successful answer that cannot be decoded, unlike an unanswered path, which
        // gives HTTP 404.
        server.Answer("/broken.png", {"no picture"});
        server.Answer("/probe", {});
        for (const std::string log : {"show", "click", "event"})
            server.Answer("/rpc/mobile/advertise/" + log, {R"({"success":"true"})"});
    }

    // The service client logs each failed request, and the tests cause those on purpose.
    void TearDown() override {
        // Takes the errors before the base class is torn down and accepts only the client's own.
        // Each also passes on an empty list, so a run without errors is fine.
        EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Error :")));
        GameTest::TearDown();
    }

    // "@" stands for the server's address.
    std::string Filled(std::string json) const {
        // The search starts over after each replacement, so the server's address must not contain
        // the sign itself, or the loop would not end.
        for (size_t at; (at = json.find('@')) != std::string::npos;) json.replace(at, 1, server.Url());
        return json;
    }
    // Puts data in front of init inside the reply's data object. data must therefore be empty or
    // end with a comma, while init must not end with one.
    void Serve(const std::string& init, const std::string& data = "") {
        server.Answer(kInit,
                      {Filled(R"({"success":"true","data":{"time":5000,)" + data + R"("init":{)" + init + "}}}")});
    }
    // Settings have to be loaded before the scene opens. The list of opened addresses is emptied,
    // so each launch is judged by its own.
    void Launch(const std::string& probes = R"("@/probe")", const std::string& scene = "1.Logo") {
        Restart();
        opened.clear();
        Browser::Opening().Add(this, [this](const std::string& url) { opened.push_back(url); });
        Settings::Load(Filled(R"({"service_host":")" + server.Host() + R"(","probe_sites":[)" + probes + "]}"));
        OpenScene(scene);
        Settle(7);
    }
    // Plays the given time, 60 frames to the second, and waits for the network whenever a request
    // is under way. Frames spent waiting come on top, so a slow answer does not use up the time.
    void Settle(float seconds = 1.5f) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            if (Http::IsBusy()) StepUntilAnswered();
        }
    }
    // Taps the centre of the object's box and gives the result, such as a popup or a change of
    // scene, 1.5 s to appear.
    void TapOn(const GameObject& object) {
        Tap(RectTransform::Of(const_cast<GameObject&>(object)).WorldBounds().Center());
        Settle();
    }
    // Empty when no popup is open; callers test it as a condition.
    static Ref<Popup::PopupBase> Top() { return Popup::PopupManager::Instance().Newest(); }
    // All the words of the newest popup.
    static std::string Shown() {
        std::string words;
        if (!Top()) return words;
        // The bar after each text lets a test match a whole ending, such as "A|".
        for (const Ref<Text>& text : Top()->Object().GetComponentsInChildren<Text>()) words += text->GetText() + "|";
        return words;
    }
    // Presses the first button that is not the exit button. A popup must be open. It returns
    // straight after the tap, since the tap may close the popup whose buttons are being walked.
    void Confirm() {
        for (const Ref<Core::CustomUIButton>& button :
             Top()->Object().GetComponentsInChildren<Core::CustomUIButton>()) {
            if (button != Top()->exitButton) return TapOn(button->Object());
        }
    }

    LocalServer server;
    std::vector<std::string> opened;

private:
    TestContent _content;
};

// The earlier run was given the service and kept its reply and pictures; this one is not, and must use none of them.
TEST_F(StartUp, WithNoSettingsHomeOpensBareAndPlayLeadsOn) {
    server.Answer("/picture", {Content::ReadBytes("red.png")});
    Serve(R"("use_popup":1,"reset_popup":1,"notice_info":{"tbl_key":"n","text":"hello","interval":1},
             "use_mores":{"more_apps":1,"youtube":1,"home_apps":1},
             "event_info":[{"tbl_key":"e","btn_text":"visit","img_url":"@/picture","event_link":"@/event"}])",
          R"("privacy_url":"@/privacy","youtube":{"img":"@/red.png","link":"@/video"},
             "apps":[{"package_name":"side","img_url":"@/red.png"}],
             "popup":[{"package_name":"other","img_text":"promotion","img_url":"@/red.png"}],)");
    Launch();
    ASSERT_THAT(Shown(), HasSubstr("hello"));
    // The count is compared at the end: the second run must not send a single request.
    const size_t served = server.Requests().size();

    Restart();
    opened.clear();
    // Done by hand because Launch would load the settings that this run has to do without.
    Browser::Opening().Add(this, [this](const std::string& url) { opened.push_back(url); });
    OpenScene("1.Logo");
    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "2.Splash"; }));
    // The splash stays for at least 1.9 s even with nothing to wait for, and is gone within
    // another 1.5 s.
    StepSeconds(1.9);
    EXPECT_EQ(Scenes::ActiveName(), "2.Splash");
    Settle();
    ASSERT_EQ(Scenes::ActiveName(), "3.Home");
    EXPECT_FALSE(Top() || Named("SideAds").IsActive());

    TapOn(Named("settings"));
    // Presses the buttons in the right half of the settings popup. Without a reply they have no
    // address to open, which the empty list at the end confirms.
    for (const Ref<Core::CustomUIButton>& button : Top()->Object().GetComponentsInChildren<Core::CustomUIButton>()) {
        if (button != Top()->exitButton && button->Position().x > 0) TapOn(button->Object());
    }
    PressKey(Key::Escape);
    Settle();
    TapOn(Named("play"));
    EXPECT_EQ(Scenes::ActiveName(), "04.Intro");
    EXPECT_EQ(server.Requests().size(), served);
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(StartUp, WhatCannotBeGotPastEndsInAPopupThatQuits) {
    // Expects a popup on the splash that Escape does not dismiss and whose button quits. An ASSERT
    // inside a lambda leaves only the lambda, so the test itself goes on after a failure.
    const auto expectFatal = [&](const std::string& words) {
        EXPECT_EQ(Scenes::ActiveName(), "2.Splash");
        ASSERT_THAT(Shown(), HasSubstr(words));
        PressKey(Key::Escape);
        Confirm();
        EXPECT_TRUE(World::Current().IsQuitting());
    };
    {
        const Log::Capture warnings(Log::Level::Warning);
        Launch(R"("@/gone","@/also-gone")");
        expectFatal("No internet");
        // Both addresses are tried, in order, before the check gives up.
        EXPECT_THAT(warnings.lines,
                    ElementsAre("the internet check could not reach " + server.Url("/gone") + ": HTTP 404",
                                "the internet check could not reach " + server.Url("/also-gone") + ": HTTP 404"));
    }

    server.Answer(kInit, {R"({"data":"request app is not found"})", 400});
    // One reachable address is enough to pass the internet check, so this run gets as far as the
    // rejected request.
    Launch(R"("@/gone","@/probe")");
    expectFatal("Something went wrong");

    // The end is noon UTC on 1 January 2100. Depending on the time zone that is the 1st or the
    // 2nd, so the expected text stops before the last digit.
    Serve(R"("maintenance":1,"maintenance_info":{"start_date":0,"end_date":4102488000000})");
    Launch();
    expectFatal("2100-01-0");

    // Either field alone forces the update, and the button opens the store link as well as
    // quitting.
    for (const std::string force : {R"("force_code":99999999)", R"("force_version":"1.0.10")"}) {
        Serve(force + R"(,"store_link":"https://store.example/app")");
        Launch();
        expectFatal("new version");
        EXPECT_THAT(opened, ElementsAre("https://store.example/app"));
    }

    // The saved reply still forces the update, but is not obeyed.
    server.Answer(kInit, {"", 500});
    Launch();
    EXPECT_EQ(Scenes::ActiveName(), "3.Home");
}

TEST_F(StartUp, GarbageAndStallsStillLeadHome) {
    // In turn: a reply cut off midway, a list and a number where an object and a list belong, a
    // number too large for an integer, an odd version with an end date far in the past, and an
    // answer held back for 5.5 s.
    const LocalServer::Reply replies[] = {
        {R"({"success":"true","data":{"init":{"force_co)"},
        {R"({"success":"true","data":{"init":[],"apps":7}})"},
        {R"({"success":"true","data":{"init":{"force_code":1e40}}})"},
        {R"({"success":"true","data":{"init":{"force_version":"9.x","maintenance":1,"maintenance_info":{"end_date":-9000000000000000000}}}})"},
        {.body = "{}", .delaySeconds = 5.5f},
    };
    for (const LocalServer::Reply& reply : replies) {
        server.Answer(kInit, reply);
        Launch();
        // The body is printed on failure to tell the cases apart.
        EXPECT_EQ(Scenes::ActiveName(), "3.Home") << reply.body;
        EXPECT_EQ(Shown(), "");
    }
}

TEST_F(StartUp, NotificationsAreHandedOverAndTheConsentFormHoldsTheSplash) {
    Serve("", R"("localpush":[{"tbl_key":"0","title":"never"},{"tbl_key":"7","title":"come back"}],)");
    // Launch is not used here: it would play 7 s before the consent message could be sent. The
    // service is set but no addresses to probe.
    Settings::Load(R"({"service_host":")" + server.Host() + R"("})");
    Native::RecordingHost& host = Native::RecordingHost::Install();
    OpenScene("2.Splash");
    Native::NativeManager::Init();
    Native::Plugin::Send("AndroidManager", "ShowConsentForm");
    // Without the form the splash would be over after these 4 s; it now waits for the second
    // message.
    Settle(4);
    EXPECT_EQ(Scenes::ActiveName(), "2.Splash");
    Native::Plugin::Send("AndroidManager", "OnInitAdmob");
    Settle();
    EXPECT_EQ(Scenes::ActiveName(), "3.Home");
    // Of the two notifications only the one with key 7 reaches the host; the one with key 0 is
    // left out.
    EXPECT_THAT(host.TakeCalls(),
                testing::AllOf(Contains(HasSubstr("come back")), testing::Not(Contains(HasSubstr("never")))));
}

TEST_F(StartUp, ThePrivacyNoticeComesOnceWithItsAddressesEscaped) {
    // The address carries a quote and a tag, which must show up as entities in the popup's text
    // instead of ending a link or starting a tag.
    Serve("", R"("personalInfoGet":1,"privacy_url":"https://a/\"><b>x",)");
    Launch();
    EXPECT_THAT(Shown(), HasSubstr("https://a/&quot;&gt;&lt;b&gt;x"));
    Confirm();
    EXPECT_EQ(Scenes::ActiveName(), "3.Home");
    // The consent was saved by the first run, so this one reaches home with nothing to confirm.
    Launch();
    EXPECT_EQ(Scenes::ActiveName(), "3.Home");
}

TEST_F(StartUp, ThePrivacySceneNeedsBothBoxesTicked) {
    Launch("", "PrivacyPolicy");
    const PrivacyPolicyPopup& popup = Named<PrivacyPolicyPopup>("popup");
    // The policy box is tapped twice and ends up unticked, leaving only the service box on, so the
    // button must not lead on.
    for (Toggle* box : {popup.service.Get(), popup.policy.Get(), popup.policy.Get()}) TapOn(box->Object());
    TapOn(popup.btnOk->Object());
    EXPECT_EQ(Scenes::ActiveName(), "PrivacyPolicy");
    TapOn(popup.policy->Object());
    TapOn(popup.btnOk->Object());
    EXPECT_EQ(Scenes::ActiveName(), "3.Home");
    // Agreeing is also saved, not just acted on.
    EXPECT_EQ(Preferences::GetInt(PrivacyPolicyScene::Id), 1);
}

TEST_F(StartUp, NoticeEventsPromotionAndRatingComeInOrderAndQuittingLosesNoEvent) {
    // The long intervals keep whatever has been shown from returning in a later launch, so each
    // launch continues where the one before stopped.
    Serve(R"("use_popup":1,"reset_popup":1,"notice_info":{"tbl_key":"n","text":"hello","interval":99999999},
             "event_info":[{"tbl_key":"a","btn_text":"first","img_url":"@/broken.png","interval":99999999},
                           {"tbl_key":"b","btn_text":"second","img_url":"@/red.png","interval":99999999,"event_link":"file:///etc"}])",
          R"("popup":[{"package_name":"other","img_text":"promotion","img_url":"@/red.png"}],)");
    // With this count the rating popup ends the chain.
    Preferences::SetInt("review_count", 3);
    Launch();
    ASSERT_THAT(Shown(), HasSubstr("hello"));
    Confirm();
    ASSERT_THAT(Shown(), HasSubstr("first"));

    // Launched again while the first event was still open: the notice and that event count as
    // shown, and the second event has not been lost.
    Launch();
    ASSERT_THAT(Shown(), HasSubstr("second"));
    Confirm();
    // The event's link is a file address and must not be opened.
    EXPECT_THAT(opened, IsEmpty());
    ASSERT_THAT(Shown(), HasSubstr("promotion"));
    TapOn(Top()->exitButton->Object());
    ASSERT_THAT(Shown(), HasSubstr("stars"));
    Confirm();
    EXPECT_EQ(Preferences::GetInt("review_sent"), 1);

    Launch();
    // Everything has been shown or answered, and reset_popup has not changed, so no promotion
    // returns either.
    EXPECT_EQ(Shown(), "");
}

TEST_F(StartUp, PromotionsTakeTurnsInViewOrderWithoutThisApp) {
    // Sorted by view_order this gives A, B, C; the two with 1 keep the order of the reply. The
    // entry with this app's own package is skipped.
    const std::string popups = R"("popup":[{"package_name":"c","view_order":2,"img_text":"C","img_url":"@/red.png"},
        {"package_name":"com.brelo.pomuru.vetaria","img_text":"us","img_url":"@/red.png"},
        {"package_name":"a","view_order":1,"img_text":"A","img_url":"@/red.png"},
        {"package_name":"b","view_order":1,"img_text":"B","img_url":"@/red.png"}],)";
    // Keeps the rating popup out of these runs.
    Preferences::SetInt("review_sent", 1);
    int round = 0;
    for (const std::string title : {"A|", "B|", "C|", "A|"}) {
        // A new reset_popup value in each round lets the next promotion come; the fourth round
        // wraps around to the first.
        Serve(R"("use_popup":1,"reset_popup":)" + std::to_string(++round), popups);
        Launch();
        EXPECT_THAT(Shown(), HasSubstr(title));
    }
}

class MoreApps : public StartUp {
protected:
    // Replaces the answer for the list with count apps numbered from first, so ServePage(20, 3)
    // gives app20 to app22. rest is the remaining JSON of the data object, without a leading
    // comma.
    void ServePage(int first, int count, const std::string& rest) {
        std::string apps;
        for (int i = first; i < first + count; ++i)
            apps += fmt::format(R"({}{{"package_name":"app{}","ad_name":"App {}"}})", apps.empty() ? "" : ",", i, i);
        server.Answer(kMore, {Filled(R"({"success":"true","data":{"apps":[)" + apps + "]," + rest + "}}")});
    }
    // Set the list's answer before calling this, because the tap on "more" asks for it. The page
    // is the same object through closing and opening again, so tests keep the reference.
    MoreApp::MoreAppPage& OpenPage() {
        Serve(R"("use_mores":{"more_apps":1,"youtube":1,"home_apps":1})",
              R"("apps":[{"package_name":"side","img_url":"@/red.png"}],)");
        Launch();
        EXPECT_TRUE(Named("app_1").IsActive() && !Named("app_2").IsActive());
        TapOn(Named("more"));
        return Named<MoreApp::MoreAppPage>("MoreAppPage");
    }
    // Four long drags with half a second between them take the list past its end, where the next
    // page is asked for.
    void ScrollDown() {
        for (int i = 0; i < 4; ++i) {
            Drag({0, -3}, {0, 1.5f});
            Settle(0.5f);
        }
    }
};

TEST_F(MoreApps, PagesAreAddedUntilTheLastAndAFailedOneAddsNothing) {
    ServePage(0, 20, R"("last_key":"20")");
    MoreApp::MoreAppPage& page = OpenPage();
    // Only the pages after the first fail from here on.
    server.Answer(kMore, {"", 500});
    ScrollDown();
    EXPECT_EQ(page.appList->appList.size(), 20u);

    TapOn(page.closeButton->Object());
    // The first page has to be served again before the tap, as the server still answers with an
    // error.
    ServePage(0, 20, R"("last_key":"20")");
    TapOn(Named("more"));
    // Further requests would get the same three apps again, so a total of 23 also shows that the
    // page was added only once.
    ServePage(20, 3, R"("last_key":"")");
    ScrollDown();
    EXPECT_EQ(page.appList->appList.size(), 23u);
    EXPECT_TRUE(page.footer->IsActive());
}

TEST_F(MoreApps, APageThatComesAfterClosingIsDropped) {
    ServePage(0, 8, R"("last_key":"8")");
    MoreApp::MoreAppPage& page = OpenPage();
    // Calls the scroll handler directly to ask for the next page and closes in the same frame, so
    // the answer can only arrive once the page is closed.
    page.OnRootScrollValueChanged({});
    page.OnButtonClose();
    Settle();
    EXPECT_THAT(page.appList->appList, IsEmpty());
}

TEST_F(MoreApps, TheCarouselLoopsSettlesOnTheNearestAndCountsOnlyOtherApps) {
    ServePage(0, 1, R"("use_banner":1,"banners":[{"package_name":"com.brelo.pomuru.vetaria"},{"package_name":"one"}])");
    MoreApp::MoreAppPage& page = OpenPage();
    MoreApp::LoopBanner& carousel = *page.loopBanner;
    // One of the two banners is this app's own and is left out, so there is one dot and the single
    // banner rests in the middle.
    EXPECT_EQ(page.dotNavigation->Object().ChildCount(), 1);
    EXPECT_EQ(carousel.bannerList.at(0)->AnchoredPosition().x, 0);

    TapOn(page.closeButton->Object());
    ServePage(0, 1, R"("use_banner":1,"banners":[{"package_name":"one"},{"package_name":"two"}])");
    TapOn(Named("more"));
    const float y = carousel.Position().y;
    // A drag of 3 units is too short and falls back to the same banner, while 5.5 moves on by one.
    // With two banners, going on from the last leads to the first, and the final drag goes the
    // other way.
    for (const auto& [reach, shown] : {std::pair(-3.0f, 0), {-5.5f, 1}, {-5.5f, 0}, {-5.5f, 1}, {5.5f, 0}}) {
        Drag({-reach / 2, y}, {reach / 2, y}, 30);
        Settle();
        EXPECT_EQ(carousel.currentPage, shown);
        EXPECT_TRUE(page.dotNavigation->Object().Child(shown).GetComponent<Toggle>()->IsOn());
        // Whichever banner is shown, it is the list's second element that rests in the middle: the
        // list is rearranged around it.
        EXPECT_NEAR(carousel.bannerList[1]->Position().x, 0, 1e-3);
    }
    Tap({0, y});
    Settle();
    // The tap on the banner has to be reported, and as the latest request.
    EXPECT_EQ(server.Requests().back().path, "/rpc/mobile/advertise/click");
}

// Everyone on the home screen, and Rumi's balloon, stay in sight beside the column of other apps, however the screen
// is shaped.
TEST_F(MoreApps, TheSidePanelCoversNobodyOnTheHomeScreen) {
    Serve(R"("use_mores":{"more_apps":1,"youtube":1,"home_apps":1})",
          R"("youtube":{"img":"@/red.png"},"apps":[{"package_name":"a","img_url":"@/red.png"},)"
          R"({"package_name":"b","img_url":"@/red.png"},{"package_name":"c","img_url":"@/red.png"}],)");
    // The box of a turned piece reaches a little past what it draws.
    constexpr Vec2 kLoose{0.15f, 0.15f};
    // A narrow, a usual and a wide screen.
    for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}, {1560, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Launch();
        Screen::SetSize(width, height);
        // Lets the layout follow the new size before any box is read.
        Step(2);
        ASSERT_TRUE(Named("app_3").IsActive());
        std::vector<Ref<SkeletonAnimation>> everyone = Named("home").GetComponentsInChildren<SkeletonAnimation>();
        // Guards against an empty search, with which the checks below would pass without comparing
        // anything.
        ASSERT_GE(everyone.size(), 4u);
        everyone.push_back(Named("balloon").GetComponent<SkeletonAnimation>());
        // The boxes change with the animation, so they are compared at 8 moments, 0.3 s apart.
        for (int moment = 0; moment < 8; ++moment) {
            for (const std::string cell : {"more", "video", "app_1", "app_2", "app_3"}) {
                const Rect panel = RectTransform::Of(Named(cell)).WorldBounds();
                for (const Ref<SkeletonAnimation>& one : everyone) {
                    const Rect drawn{one->Bounds().min + kLoose, one->Bounds().max - kLoose};
                    EXPECT_FALSE(drawn.Overlaps(panel)) << one->Object().name << " under " << cell;
                }
            }
            StepSeconds(0.3);
        }
    }
    Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace Brelo::Module::CommonScene
