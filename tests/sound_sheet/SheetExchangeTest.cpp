/*
 * Sends a sound table to a local server and back, and checks the requests, the file and the
 * outcome. Both tests go through Exchange, which sets the server's reply, loads the table from the
 * data folder, runs one command and steps until it is answered. The file is the only state carried
 * from one exchange to the next.
 */
#include "Engine/Storage/DataFolder.h"
#include "GoogleSheetManager.h"
#include "Support/GameTest.h"
#include "Support/LocalServer.h"

namespace Brelo::Module::Sound {
namespace {

// The include line must outlive a download, and "old" shows whether the rows were replaced.
constexpr const char* kTable = "include: [Common/common]\nEffect:\n  old:\n";

class SheetExchangeTest : public GameTest {
protected:
    // The id, sheet name and category hold characters that mean something else in a URL, so the
    // request shows whether they are escaped.
    SheetExchangeTest() {
        DataFolder::Write("table", kTable);
        sheet.GOOGLE_SHEET_URL = "https://example.org/spreadsheets/d/id+1/edit";
        sheet.GOOGLE_SCRIPT_APP_URL = server.Url("/script");
        sheet.sheetName = "a&b c";
        sheet.category1 = "#1";
    }

    // As the command does: from the file as it stands.
    std::optional<bool> Exchange(void (GoogleSheetManager::*command)(Callback<bool>), LocalServer::Reply reply) {
        server.Answer("/script", reply);
        sheet.data = SoundSourceData::Edit(DataFolder::Path() / "table");
        // Stays empty if the callback is never called, which sets an HTTP failure apart from a
        // reply that was refused.
        std::optional<bool> result;
        (sheet.*command)({this, [&](bool succeeded) { result = succeeded; }});
        StepUntilAnswered();
        return result;
    }

    LocalServer server;
    GoogleSheetManager& sheet = GameObject::Create("sheet").AddComponent<GoogleSheetManager>();
};

TEST_F(SheetExchangeTest, RowsComeBackThroughTheFileAsTheyWentIn) {
    const std::string effect =
        R"({"category1":"a: \"b\", #c","category2":"한","type":"Effect","localize":false,"file_name":"pop","ext":"opus",)"
        R"("delay":0.1,"loop":true,"interval":2,"volume":0.8,"overlap":3,"key":"null"})";
    const std::string music =
        R"({"category1":"","category2":"","type":"Bgm","localize":false,"file_name":"x_1~3","ext":"",)"
        R"("delay":0,"loop":false,"interval":0,"volume":1,"overlap":-1,"key":"tune"})";
    // Neither row may get into the table: the first has an empty key, the second a type in lower
    // case.
    const std::string skipped = R"({"type":"Effect","key":"","delay":""},{"type":"effect","key":"k"})";
    EXPECT_EQ(Exchange(&GoogleSheetManager::Download, {"{\"datas\":[" + effect + "," + skipped + "," + music + "]}"}),
              true);
    EXPECT_EQ(server.Requests().back().target, "/script?sheetName=a%26b%20c&category1=%231&category2=&sheetId=id%2B1");
    // The key is the word "null", which must come through the YAML file as text.
    EXPECT_TRUE(sheet.data->GetSoundSourceByKey("null")->HasClip());
    // Two skipped rows stand before this one in the reply, yet they take up no index.
    EXPECT_EQ(sheet.data->GetSoundSourceByKey("tune")->idx, 1);
    EXPECT_THAT(*DataFolder::Read("table"), testing::StartsWith("include: [Common/common]\n"));

    EXPECT_EQ(Exchange(&GoogleSheetManager::Upload, {"{}"}), true);
    EXPECT_EQ(server.Requests().back().contentType, "application/json");
    // The same two rows go out letter for letter and in the same order, without the skipped ones.
    EXPECT_EQ(server.Requests().back().body, "{\"datas\":[" + effect + "," + music + "]}");
    EXPECT_EQ(Exchange(&GoogleSheetManager::Upload, {"<html>"}), false);
}

TEST_F(SheetExchangeTest, ABadReplyClearsNothing) {
    // The last reply is well formed but for a volume that is text, and that alone must refuse the
    // whole of it.
    for (const char* reply : {"", "<html>", "{oops}", R"({"error":1})", R"({"datas":7})", R"({"datas":[7]})",
                              R"({"datas":[{"key":"k","type":"UI","volume":"loud"}]})"}) {
        EXPECT_EQ(Exchange(&GoogleSheetManager::Download, {reply}), false) << reply;
        EXPECT_TRUE(sheet.data->GetSoundSourceByKey("old"));
    }
    EXPECT_EQ(Exchange(&GoogleSheetManager::Download, {R"({"datas":[]})", 500}), std::nullopt);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("HTTP 500"));
    EXPECT_EQ(DataFolder::Read("table"), kTable);
}

}  // namespace
}  // namespace Brelo::Module::Sound
