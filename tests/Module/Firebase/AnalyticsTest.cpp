/*
 * Sends events through the analytics and attribution managers and checks what they leave in the
 * journal in the data folder. Each check reads the journal afresh, so it sees the entries in the
 * order they were written.
 */
#include <sstream>

#include "Engine/Host/WallClock.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Json.h"
#include "Module/Firebase/AirbridgeEventManager.h"
#include "Module/Firebase/FirebaseManager.h"
#include "Support/GameTest.h"

namespace Brelo::Module::Firebase {
namespace {

using AnalyticsTest = GameTest;

// Each line of the file is one JSON entry; a file that does not exist yet gives an empty list.
std::vector<Json> Journal() {
    std::vector<Json> entries;
    std::istringstream lines(DataFolder::Read("events.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) entries.push_back(ParseJson(line).value());
    return entries;
}

TEST_F(AnalyticsTest, DropsWhatComesTooEarlyAndTimesTheLatestClick) {
    FirebaseManager& analytics = FirebaseManager::Instance();
    analytics.Init();
    analytics.GameEntry("too_early");
    // The event before these steps is dropped, and so is the playtime after them, as no click has
    // started the timing yet.
    Step(2);
    analytics.ContentsPlaytime();
    analytics.GameEntry("splash");
    analytics.ContentsClick("Sticker");
    // The shift is in milliseconds, so 90'000 adds 90 seconds, and the tolerance below accepts 90
    // to 94.
    WallClock::Shift(90'000);
    analytics.ContentsPlaytime();

    std::vector<std::string> names;
    for (const Json& entry : Journal()) names.push_back(entry["name"]);
    ASSERT_THAT(names, testing::ElementsAre("game_entry_splash", "contents_click_all", "contents_click_Sticker",
                                            "contents_playtime_Sticker"));
    const Json parameters = Journal().back()["parameters"];
    EXPECT_NEAR(parameters["play_time"].get<int>(), 92, 2);
    EXPECT_EQ(parameters["value"], parameters["play_time"]);
}

TEST_F(AnalyticsTest, AttributionCarriesItsAttributesAsOneText) {
    AirbridgeEventManager::Instance().TrackEvent("bare");
    AirbridgeEventManager::Instance().TrackEvent("full", {{"text", R"(a"b\c)"}, {"k\"", true}, {"n", 3}});
    const std::vector<Json> journal = Journal();
    ASSERT_EQ(journal.size(), 2);
    EXPECT_EQ(journal[0]["name"], "trackEvent");
    // Without attributes the second argument is an empty string, not an empty object.
    EXPECT_EQ(journal[0]["arguments"], Json::array({"bare", ""}));
    EXPECT_EQ(journal[1]["arguments"][1], R"({"text":"a\"b\\c","k"":true,"n":3})");
}

}  // namespace
}  // namespace Brelo::Module::Firebase
