/*
 * Checks what the storage code accepts, keeps and refuses: names in the data folder, a record of
 * bounded size, the settings file, and the JSON and XML parsers. The tests write through
 * DataFolder into the folder in use, or hand text straight to a parser, and then look at the value
 * or at the exact message.
 */
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Storage/Xml.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

using FilesTest = GameTest;

TEST_F(FilesTest, ANameCannotLeaveTheDataFolder) {
    DataFolder::Write("secret", "x");
    // The folder in use moves one level down, so "../secret" names a file that really exists.
    // Refusing it therefore comes from the name and not from a missing file, and the write of
    // "plain" shows that the inner folder works.
    DataFolder::Use(DataFolder::Path() / "inner");
    ASSERT_TRUE(DataFolder::Write("plain", "x"));
    for (const std::string name : {"../secret", "", "..", "a\\b", "a\nb"}) {
        EXPECT_FALSE(DataFolder::Read(name)) << name;
        EXPECT_FALSE(DataFolder::Write(name, "y")) << name;
        // The refused read and the refused write leave one logged error between them.
        EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    }
}

TEST_F(FilesTest, ABoundedRecordKeepsItsNewestWholeLines) {
    // Each line takes 4 bytes with its line break, so at most 12 lines, 48 bytes, fit into 50. A
    // size that 4 does not divide would mean that a line had been cut.
    for (int line = 100; line < 200; ++line) {
        DataFolder::AppendLine("record", std::to_string(line), 50);
        const std::string text = DataFolder::Read("record").value();
        ASSERT_LE(text.size(), 50u);
        ASSERT_EQ(text.size() % 4, 0u);
    }
    EXPECT_THAT(DataFolder::Read("record").value(), testing::EndsWith("196\n197\n198\n199\n"));
}

TEST_F(FilesTest, SettingsAreReadStrictlyAndAFaultIsOneLineNamingTheFileAndTheSetting) {
    const std::filesystem::path file = DataFolder::Path() / "mine.json";
    const auto load = [&](const std::string& json) {
        DataFolder::Write("mine.json", json);
        Settings::LoadFile(file);
    };
    // An empty text that the file gives is kept as it is; the fallback "!" is used only for the
    // setting that is absent.
    load(R"({"service_host": "[::1]:8080", "package_name": "", "probe_sites": ["http://a", "https://b"]})");
    EXPECT_EQ(Settings::Text("service_host") + Settings::Text("package_name") + Settings::Text("store_page", "!"),
              "[::1]:8080!");
    EXPECT_THAT(Settings::List("probe_sites"), testing::ElementsAre("http://a", "https://b"));

    // Items are counted from 1, null is not taken for an absent setting, and a line break inside a
    // value is quoted as \n so that the message stays on one line.
    const std::pair<std::string, std::string> faults[] = {
        {"", "must be a JSON object of settings"},
        {"[]", "must be a JSON object of settings"},
        {R"({"service_host": 5})", "service_host: must be a host, as host or host:port, not the number 5"},
        {R"({"debug_service_host": "http://a\nb"})",
         R"(debug_service_host: must be a host, as host or host:port, not "http://a\nb")"},
        {R"({"servce_host": "a"})",
         "servce_host: there is no such setting; there are service_host, debug_service_host,"},
        {R"({"probe_sites": ["http://a", {}]})", "probe_sites: item 2 must be an http or https address, not an object"},
        {R"({"probe_sites": "http://a"})", R"(probe_sites: must be a list of http or https addresses, not "http://a")"},
        {R"({"store_page": "ftp://a"})", R"(store_page: must be an http or https address, not "ftp://a")"},
        {R"({"ad_app_id": null})", "ad_app_id: must be a text, not null"},
    };
    for (const auto& [json, fault] : faults) {
        EXPECT_THAT([&] { load(json); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                        testing::StartsWith(file.string() + ": " + fault), testing::Not(testing::HasSubstr("\n")))))
            << json;
    }
    // The faulty loads have changed nothing: the values of the last good one still hold.
    EXPECT_EQ(Settings::Text("service_host"), "[::1]:8080");
    EXPECT_ANY_THROW(Settings::LoadFile(DataFolder::Path() / "absent.json"));
}

TEST_F(FilesTest, JsonNestedWithoutEndIsRefused) {
    // The brackets match, so only the depth can be the reason to refuse. A parser that called
    // itself for each level could run out of stack here.
    EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
}

TEST_F(FilesTest, XmlGivesInnerTextOrTheLineOfItsFault) {
    const XmlElement root = XmlElement::Parse("<data><!-- c --><x:a k='v'>1 &lt; <b>2</b><![CDATA[<3]]></x:a></data>");
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].LocalName(), "a");
    // Inner text joins the element's own text, that of its children and the CDATA in document
    // order: "1 < ", "2", "<3". Entities are decoded, but CDATA is taken literally.
    EXPECT_EQ(root.children[0].innerText, "1 < 2<3");
    EXPECT_EQ(root.children[0].attributes.at("k"), "v");
    EXPECT_THAT([] { XmlElement::Parse("<a>\n<b>\n</a>"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("line 3")));
}

}  // namespace
}  // namespace Engine
