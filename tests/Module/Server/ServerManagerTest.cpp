/*
 * Runs the service client against a local HTTP server and checks what callers receive, what is
 * written to the data folder and which errors are logged. AskInit is the usual path: it sends the
 * request, steps the game until the exchange is over and hands back the reply that the client
 * stored. Tests of failing replies first fetch a good one, so that a saved copy exists to fall
 * back on. The client's stored replies and its isUseLocalData flag outlive a request, so the order
 * of calls within a test matters.
 */
#include "Module/Server/Scripts/ServerManager.h"

#include "Engine/Host/Locale.h"
#include "Engine/Host/Version.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Settings.h"
#include "Module/Server/Samples/ServerSampleScene.h"
#include "Support/GameTest.h"
#include "Support/LocalServer.h"

namespace Brelo::Module::Server {
namespace {

constexpr char kInitPath[] = "/rpc/mobile/pomuru/main/init/v2/";
constexpr char kMoreAppPath[] = "/rpc/mobile/pomuru/main/more_app/v2/";
constexpr char kSavedInit[] = "server_data_init.json";
// Holds oddities that a good reply may contain: an unknown key, a null text, a null list entry, a
// tbl_key sent as a number but read as the text "12", and a date of 5000000000, which needs more
// than 32 bits.
constexpr char kGoodInit[] = R"({"success": "true", "unknown": [1], "data": {
    "time": 1700000000000, "privacy_url": "https://p", "youtube": null,
    "init": {"force_code": 7, "use_mores": {"more_apps": 1}, "event_info": [{"tbl_key": 12, "fix_date": 5000000000}]},
    "popup": [null, {"img_text": "Hello"}]}})";

class ServerManagerTest : public GameTest {
protected:
    // Members are built before this body runs, so server already has a host to put into the
    // settings.
    ServerManagerTest() { Settings::Load(R"({"service_host": ")" + server.Host() + "\"}"); }

    static ServerManager& Client() { return ServerManager::Instance(); }
    void Settle() {
        StepUntilAnswered();
        Step(3);
    }
    Reply<InitResponse> AskInit() {
        std::vector<Reply<InitResponse>> answers;
        // The callback refers to a local list, so it has to run before AskInit returns, which
        // Settle sees to, yet not inside the call itself, as the next check demands.
        Client().InitRequest({this, [&](Reply<InitResponse> reply) { answers.push_back(reply); }});
        EXPECT_TRUE(answers.empty());
        Settle();
        EXPECT_THAT(answers, testing::ElementsAre(Client().initResponse));
        return Client().initResponse;
    }
    Reply<InitResponse> AskInit(LocalServer::Reply served) {
        server.Answer(kInitPath, std::move(served));
        return AskInit();
    }

    LocalServer server;
};

TEST_F(ServerManagerTest, AGoodReplyIsReadSavedAndSetsTheClock) {
    const Reply<InitResponse> reply = AskInit({kGoodInit});
    ASSERT_TRUE(reply && reply->IsGood());
    EXPECT_FALSE(reply->isFallback || Client().isUseLocalData);
    EXPECT_EQ(reply->data.init.force_code, 7);
    EXPECT_EQ(reply->data.init.use_mores.more_apps, 1);
    EXPECT_EQ(reply->data.init.event_info.at(0).tbl_key, "12");
    EXPECT_EQ(reply->data.init.event_info.at(0).fix_date, 5000000000);
    EXPECT_EQ(reply->data.popup.at(1).img_text, "Hello");
    EXPECT_EQ(DataFolder::Read(kSavedInit), kGoodInit);
    StepSeconds(2);
    // The 2000 ms stepped here, plus up to 100 ms for the frames that AskInit steps after the
    // reply.
    EXPECT_NEAR(Client().CurrentTimeMS() - 1700000000000, 2050, 50);

    AskInit({R"({"success": "true", "data": {"time": 9223372036854775807}})"});
    // Time has moved on since this reply, and adding it to the largest 64-bit value would
    // overflow, so the clock has to stop at that value.
    EXPECT_EQ(Client().CurrentTimeMS(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(ServerManagerTest, EachRequestPostsItsFormToItsPath) {
    Locale::Use("ko_KR.UTF-8");
    Client().VersionCode = 42;
    const std::string base = fmt::format("package_name={}&os=android&language=korean&version={}&code=42",
                                         Client().PackageName(), Client().AppVersion());
    const std::string log = "package=" + Client().PackageName() + "&os=android&country=korean";
    Client().InitRequest({});
    Client().MoreAppRequest(20, {});
    Client().ReviewRequest(5, "a&b");
    Client().LogShowRequest(1, 0, 0, 0, "");
    Client().LogClickRequest(0, 0, 1, 0, "x.y");
    Client().LogEventRequest("fair", "show");
    Settle();

    std::map<std::string, std::string> posted;
    for (const LocalServer::Request& request : server.Requests()) {
        // Appending makes a request that is posted twice to one path show up as a doubled body.
        if (request.method == "POST") posted[request.path] += request.body;
    }
    // The & in "a&b" would start a new form field if it were not sent as %26. An empty last key
    // goes out as 0.
    const std::map<std::string, std::string> expected{
        {kInitPath, base},
        {kMoreAppPath, base + "&count=20&last_key=0"},
        {"/rpc/mobile/pomuru/main/review", base + "&rate_count=5&text=a%26b"},
        {"/rpc/mobile/advertise/show", log + "&home=1&list=0&banner=0&popup=0&popup_package="},
        {"/rpc/mobile/advertise/click", log + "&home=0&list=0&banner=1&popup=0&click_package=x.y"},
        {"/rpc/mobile/advertise/event", log + "&event_name=fair&type=show"}};
    EXPECT_EQ(posted, expected);
    // Each failure, a 404 here, names the request.
    std::vector<std::string> failures;
    for (const auto& [path, what] :
         std::map<std::string, std::string>{{kInitPath, "init"},
                                            {kMoreAppPath, "more-apps"},
                                            {"/rpc/mobile/pomuru/main/review", "review"},
                                            {"/rpc/mobile/advertise/show", "shown-promotion report"},
                                            {"/rpc/mobile/advertise/click", "clicked-promotion report"},
                                            {"/rpc/mobile/advertise/event", "event report"}})
        failures.push_back("Error : HTTP 404, from the " + what + " request to " + server.Url(path));
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAreArray(failures));
}

TEST_F(ServerManagerTest, ADebugBuildKeepsAwayFromTheLiveService) {
    Settings::Load(R"({"service_host": "live", "debug_service_host": "trial", "package_name": "our.app"})");
    Version::SetDebugBuild(false);
    EXPECT_EQ(Client().BaseAddress(), "http://live:2021");
    EXPECT_EQ(Client().PackageName(), "our.app");
    // The same settings now give the other host, another port and a fixed package name in place of
    // the configured one.
    Version::SetDebugBuild(true);
    EXPECT_EQ(Client().BaseAddress(), "http://trial:8080");
    EXPECT_EQ(Client().PackageName(), "test.brelo.app");
}

TEST_F(ServerManagerTest, WhateverGoesWrongTheSavedReplyServesAndSurvives) {
    AskInit({kGoodInit});
    // The first six are no complete JSON object; the binary one states its length because it
    // contains a zero byte. Then come 100,000 open brackets, which could exhaust the stack of a
    // recursive parser, and a good reply behind 2 MiB of spaces. Six more have values of the wrong
    // type or range: 4294967296 is one more than 32 bits hold, and 18446744073709551615 is past a
    // signed 64-bit time. Three carry error statuses, and the last is well formed but comes only
    // after 5.5 s.
    const LocalServer::Reply failures[] = {
        {""},
        {"<html>Sign in to this network</html>"},
        {std::string(kGoodInit, 60)},
        {"[]"},
        {"null"},
        {std::string("\xff\x00\xfe", 3)},
        {std::string(100'000, '[')},
        {std::string(2 << 20, ' ') + kGoodInit},
        {R"({"success": true})"},
        {R"({"success": "true", "data": {"apps": {"a": 1}}})"},
        {R"({"success": "true", "data": {"init": "none"}})"},
        {R"({"success": "true", "data": {"init": {"force_code": 4294967296}}})"},
        {R"({"success": "true", "data": {"time": 1e400}})"},
        {R"({"success": "true", "data": {"time": 18446744073709551615}})"},
        {R"({"data": "busy"})", 503},
        {R"({"data": {"a": 1}})", 400},
        {R"({"success": "true"})", 500},
        {.body = R"({"success": "true"})", .delaySeconds = 5.5f},
    };
    // An ASSERT leaves only this lambda, so the loop goes on to the next case. TakeErrors empties
    // the log, so each case has to add exactly one error of its own.
    const auto expectSaved = [&](const Reply<InitResponse>& reply) {
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->isFallback && Client().isUseLocalData);
        EXPECT_EQ(reply->data.privacy_url, "https://p");
        EXPECT_EQ(DataFolder::Read(kSavedInit), kGoodInit);
        EXPECT_EQ(TakeErrors().size(), 1);
    };
    for (const LocalServer::Reply& failure : failures) {
        SCOPED_TRACE(failure.body.substr(0, 80));
        expectSaved(AskInit(failure));
    }
    server.Stop();
    expectSaved(AskInit());
}

TEST_F(ServerManagerTest, ARefusalIsPassedOnButNeverSaved) {
    AskInit({kGoodInit});
    EXPECT_FALSE(AskInit({R"({"success": "false"})"})->IsGood());
    for (const int status : {400, 200}) {
        // This refusal gives a null reply with either status, and the saved one does not step in.
        // The raw string needs its json delimiter because the text contains )" itself, which would
        // end a plain one.
        EXPECT_EQ(AskInit({R"json({"data": "request app is not found (x)"})json", status}), nullptr);
    }
    EXPECT_FALSE(Client().isUseLocalData);
    EXPECT_EQ(DataFolder::Read(kSavedInit), kGoodInit);
    EXPECT_EQ(TakeErrors().size(), 2);
}

// The replies that an earlier run saved came from the service, whose address they hold; with none set they are left
// alone, damaged or not, for the next run that has one.
TEST_F(ServerManagerTest, WithNoServiceOnlyTheBuiltInRepliesServe) {
    const std::string savedInit = R"({"success": "true", "data": {"privacy_url": ")" + server.Url("/p") +
                                  R"(", "popup": [{"img_url": ")" + server.Url("/a.png") + R"("}]}})";
    const std::string savedMore = R"({"success": "true", "data": {"apps": [{"package_name": "a"}]}})";
    server.Answer(kMoreAppPath, {savedMore});
    AskInit({savedInit});
    Client().MoreAppRequest(20, {});
    Settle();
    // Taken before the settings lose their host, so an equal count at the end shows that neither
    // round reached the server.
    const size_t served = server.Requests().size();

    for (const auto& [locale, saved] : {std::pair("ko_KR", savedInit), {"ja_JP", R"({"success": "tr)"}}) {
        Settings::Load("{}");
        Locale::Use(locale);
        DataFolder::Write(kSavedInit, saved);
        // Left unsettled, because AskInit below steps until this request is answered as well.
        Client().MoreAppRequest(20, {});
        const Reply<InitResponse> reply = AskInit();
        ASSERT_TRUE(reply && reply->IsGood());
        EXPECT_TRUE(reply->data.popup.empty() && reply->data.privacy_url.empty());
        ASSERT_TRUE(Client().moreAppResponse);
        EXPECT_TRUE(Client().moreAppResponse->data.apps.empty());
        EXPECT_EQ(DataFolder::Read(kSavedInit), saved);
        EXPECT_EQ(DataFolder::Read("server_data_more_app.json"), savedMore);
    }
    EXPECT_EQ(server.Requests().size(), served);
}

TEST_F(ServerManagerTest, AFailedReportAnswersNothingAndMarksTheRunForGood) {
    int empty = 0;
    Client().LogEventRequest("fair", "show", {this, [&](Reply<LogResponse> reply) { empty += !reply; }});
    Settle();
    EXPECT_EQ(empty, 1);
    AskInit({kGoodInit});
    // The good reply in between does not clear the flag.
    EXPECT_TRUE(Client().isUseLocalData);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(ServerManagerTest, TheSamplePagesUntilTheLastKeyIsEmpty) {
    server.Answer(kInitPath, {kGoodInit});
    server.Answer(kMoreAppPath, {R"({"data": {"last_key": "k2"}})"});
    OpenObjects("- {name: sample, ServerSampleScene: {}}");
    auto& sample = Named<ServerSampleScene>("sample");
    const RoutineHandle paging = sample.StartRoutine(sample.CTestMoreApp());
    // The empty last_key may be served only once the first reply, with k2, has been stored; with
    // k2 served throughout, the routine would go on paging.
    ASSERT_TRUE(StepUntil([] { return Client().moreAppResponse != nullptr; }, 1e6));
    server.Answer(kMoreAppPath, {R"({"data": {"last_key": ""}})"});
    ASSERT_TRUE(StepUntil([&] { return paging.IsDone(); }, 1e6));
    EXPECT_EQ(server.Requests().back().fields["last_key"], "k2");
}

}  // namespace
}  // namespace Brelo::Module::Server
