/*
 * Takes language packs from the device locale through delivery to the texts, fonts, sounds and
 * pictures that scenes show. Start begins a fresh run in a locale, and Load runs the bundle
 * process and then reads the text table; StartSlowly puts in a delivery whose answers the test
 * gives by hand, so failures and waits can be staged step by step. The name stored in the
 * preferences lasts across restarts and ties one run to the next. The last test compares the
 * packs' tables with the English one.
 */
#include "Engine/Host/Version.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/UiImage.h"
#include "Module/Localize/Scripts/InstalledPacks.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"
#include "Module/Localize/Scripts/XmlManager.h"
#include "Support/GameTest.h"

namespace Brelo::Module::Localize {
namespace {

using namespace testing;

// Leaves every answer to the test.
struct SlowDelivery : InstalledPacks {
    // The manager gets the same request object that the test holds, so writing to it later plays
    // the progress, failure or arrival of the pack.
    std::shared_ptr<const PackRequest> Retrieve(const std::string& pack) override {
        calls.push_back("retrieve " + pack);
        return request;
    }
    void Remove(const std::string& pack, Callback<DeliveryError> answer) override {
        calls.push_back("remove " + pack);
        // The answer is kept, not given, so the process stays at this point until the test calls
        // it.
        removal = answer;
    }
    void ConfirmCellularData(Callback<DeliveryError, bool> answer) override { confirmation = answer; }

    std::vector<std::string> calls;
    std::shared_ptr<PackRequest> request = std::make_shared<PackRequest>();
    Callback<DeliveryError> removal;
    Callback<DeliveryError, bool> confirmation;
};

class LocalizeTest : public GameTest {
protected:
    static LocalizeResourceManager& Manager() { return LocalizeResourceManager::Instance(); }
    static std::string Stored() { return Preferences::GetString("asset_bundle_key"); }

    // The locale is set after the restart and before the run's first use of the manager. Debug is
    // turned off because a debug build reads its own folder instead of the delivery.
    void Start(const char* locale) {
        Restart();
        Version::SetDebugBuild(false);
        Locale::Use(locale);
    }
    SlowDelivery& StartSlowly(const char* locale) {
        Start(locale);
        const auto delivery = std::make_shared<SlowDelivery>();
        // The delivery must be in place before Load, which starts asking for packs at once. The
        // returned reference belongs to this run; take a new one after each restart.
        PackDelivery::Use(delivery);
        Load();
        return *delivery;
    }
    void Load() {
        // Empty means no answer yet, which differs from a reported failure.
        loaded.reset();
        const auto onResult = [this](bool success, const bundleRequestError& info) {
            loaded = success;
            error = info.GetErrorStringOrEmpty();
            // The table can be read only once the process has reported, so it is loaded inside the
            // callback.
            Manager().LoadTextDataFromBundle("pomuru_text");
        };
        Manager().LoadBundleProcess({this, [this](float value) { progress = value; }}, {this, onResult});
    }

    std::optional<bool> loaded;
    std::string error;
    float progress = 0;
};

TEST_F(LocalizeTest, TheDeviceLanguageChoosesPackBuiltInTextsAndFonts) {
    // zh_TW and ru_RU have no pack of their own here and get English texts, while zh_CN is told
    // apart from zh_TW by its region.
    const struct {
        const char *locale, *green, *notice, *font;
    } cases[] = {{"ko_KR", "초록", "알림", "pomuruBlack"},
                 {"zh_CN", "绿色", "通知", "NotoSans-Bold"},
                 {"zh_TW", "Green", "Notice", "pomuruBlack"},
                 {"ru_RU", "Green", "Notice", "pomuruBlack"},
                 {"de_DE", "Grün", "Hinweis", "NotoSans-Bold"}};
    for (const auto& [locale, green, notice, font] : cases) {
        Start(locale);
        // Built-in texts answer before any pack is loaded; pack texts are then still empty and
        // clips null.
        EXPECT_EQ(Manager().GetDefaultStringByKey("notice"), notice);
        EXPECT_EQ(Manager().GetStringByKey("green"), "");
        EXPECT_FALSE(Manager().GetAudioClipByName("narr_title"));
        Load();
        OpenObjects("- {name: label, Text: {font: pomuruBlack}, LocalizeSetupText: {key: green}}");
        EXPECT_EQ(Named<Text>("label").GetText(), green);
        EXPECT_EQ(Named<Text>("label").GetFont().name, font);
        EXPECT_TRUE(Manager().GetAudioClipByName("narr_title"));
        EXPECT_EQ(Stored(), "") << "a first download stores nothing";
    }
    // These lines rely on German being the last case: a game font's name is exchanged for its
    // NotoSans partner, but the partner's own name is not accepted.
    EXPECT_FALSE(Manager().SetTextFont("NotoSans-Regular"));
    EXPECT_EQ(Manager().SetTextFont("pomuruRegular")->name, "NotoSans-Regular");
}

TEST_F(LocalizeTest, ArabicIsShapedExceptWhereTheCallerFormatsFirstAndTheTableIsReadOnce) {
    Start("ar_EG");
    Load();
    // Load has already read a table, so this second one is ignored and its key "hello" stays
    // unknown.
    Manager().LoadTextDataFromBundle("text_sample");
    EXPECT_EQ(Manager().GetStringByKey("hello"), "");
    // U+200F is the right-to-left mark, put at the start of each line. The two texts checked
    // without it are returned raw, since shaping has to wait until the caller has filled them in.
    EXPECT_THAT(Manager().GetStringByKey("app_score"), AllOf(StartsWith("\u200f"), HasSubstr("\n\u200f")));
    EXPECT_THAT(Manager().GetStringByKey("maintenance"), AllOf(HasSubstr("\n"), Not(HasSubstr("\u200f"))));
    EXPECT_THAT(Manager().GetDefaultStringByKey("confirm"), StartsWith("\u200f"));
    EXPECT_THAT(Manager().GetDefaultStringByKey("terms"), AllOf(HasSubstr("\n"), Not(HasSubstr("\u200f"))));
}

TEST_F(LocalizeTest, AFailedDownloadFallsBackToEnglishWhichTheNextRunRemoves) {
    SlowDelivery& first = StartSlowly("ar_EG");
    first.request->progress = 0.4f;
    Step();
    EXPECT_EQ(progress, 0.4f);
    *first.request = {.isDone = true, .error = DeliveryError::NetworkError};
    Step(2);
    // The fallback still counts as success; the failure shows only in the error text and the log.
    EXPECT_EQ(loaded, true);
    EXPECT_EQ(error, "Failed to Load Bundle (NetworkError) : Network error. Unable to obtain asset pack details.");
    EXPECT_THAT(TakeErrors(), ElementsAre("LoadAssetBundle Error : NetworkError"));
    EXPECT_FALSE(Manager().isUseArabic);
    EXPECT_EQ(Manager().GetStringByKey("blue"), "Blue");

    // The failed removal comes first on purpose: "english" then stays stored, so the next run asks
    // for the removal again. After a successful one the new pack's name takes its place.
    for (const auto& [answer, stored] :
         {std::pair(DeliveryError::InternalError, "english"), {DeliveryError::NoError, "korean"}}) {
        SlowDelivery& next = StartSlowly("ko_KR");
        EXPECT_THAT(next.calls, ElementsAre("remove english"));
        next.removal(answer);
        // Retrieving waits for the answer to the removal, but goes ahead whether or not that
        // succeeded.
        EXPECT_THAT(next.calls, ElementsAre("remove english", "retrieve korean"));
        EXPECT_EQ(Stored(), stored);
    }
}

TEST_F(LocalizeTest, WithoutWifiOnlyAnAcceptedConfirmationGoesOn) {
    const std::tuple<DeliveryError, bool, bool> cases[] = {{DeliveryError::NoError, true, true},
                                                           {DeliveryError::NoError, false, false},
                                                           {DeliveryError::InternalError, true, false}};
    for (const auto& [failure, accepted, goesOn] : cases) {
        SlowDelivery& delivery = StartSlowly("fr_FR");
        delivery.request->isWaitingForWifi = true;
        // The manager needs these steps to notice the wait and ask for confirmation; before that
        // there is no callback to answer.
        Step(3);
        delivery.confirmation(failure, accepted);
        Step(3);
        *delivery.request = {.isDone = true, .bundle = AssetBundle::Open("french")};
        Step(3);
        EXPECT_EQ(loaded.has_value(), goesOn);
        // Going on and quitting exclude each other: a refusal or a failed question quits the game,
        // and the pack arriving afterwards brings no result.
        EXPECT_NE(World::Current().IsQuitting(), goesOn);
    }
}

TEST_F(LocalizeTest, ADebugBuildReadsItsOwnFolderAndSizesComeFromTheDelivery) {
    Start("ja_JP");
    Version::SetDebugBuild(true);
    Load();
    EXPECT_EQ(loaded, true);
    // Unlike a first download through the delivery, this load does store the pack's name.
    EXPECT_EQ(Stored(), "japanese");

    std::vector<std::int64_t> sizes;
    AssetBundleDownloader& downloader = Manager().BundleDownloader();
    // The second name is no pack, and its size is reported as -1.
    for (const char* pack : {"japanese", "../Fonts"}) {
        downloader.StartRoutine(
            downloader.CGetDownloadSize(pack, {this, [&](std::int64_t size) { sizes.push_back(size); }}));
    }
    EXPECT_THAT(sizes, ElementsAre(Gt(1000), -1));
}

TEST_F(LocalizeTest, TheSampleSceneShowsAPacksTextAndPicture) {
    Start("es_ES");
    Manager().LoadInstalledPack();
    OpenScene("LocalizeSampleScene");
    Step(2);
    for (const char* button : {"loadText", "loadPicture"}) Tap(Named(button).Position());
    EXPECT_EQ(Named<Text>("resultText").GetText(), "¡Hola!");
    EXPECT_GT(Named<RectTransform>("resultImage").Width(), 200);
    EXPECT_FALSE(Manager().GetSpriteByName("absent"));

    OpenObjects("- {name: sign, Image: , LocalizeSetupSprite: {imgName: greeting}}");
    EXPECT_TRUE(Named<UiImage>("sign").sprite);
}

TEST(XmlManager, ReadsRecordsInOrderOrByNameAndRefusesAnotherRoot) {
    struct Record : IXmlReadableData {
        void Initialize(const std::map<std::string, std::string>& attributes) override { id = attributes.at("id"); }
        std::string id;
    };
    // "b" stands before "a", so the list shows document order and not order by name, while the
    // dictionary is keyed by element name.
    const std::string xml = R"(<data><b id="1"/><a id="2"/></data>)";
    EXPECT_EQ(XmlManager::ReadXmlToList<Record>(xml).front().id, "1");
    EXPECT_EQ(XmlManager::ReadXmlToDic<Record>(xml).at("a").id, "2");
    EXPECT_ANY_THROW(XmlManager::ReadXmlToDicString("<texts/>"));
}

TEST_F(LocalizeTest, EveryLanguageHasEveryTextAndEveryGlyph) {
    // Reads the table straight from the pack, past the manager, so it can serve as the reference
    // for the other languages.
    const auto tableOf = [](const std::string& pack) {
        return XmlManager::ReadXmlToDicString(AssetBundle(pack).LoadText("pomuru_text").value());
    };
    for (const char* locale : {"ar", "zh", "zh_CN", "en", "fr", "de", "id", "ja", "ko", "pt", "es", "vi"}) {
        SCOPED_TRACE(locale);
        Start(locale);
        Manager().LoadInstalledPack();
        for (const auto& [key, english] : tableOf("english")) {
            const std::string text = Manager().GetStringByKey(key);
            EXPECT_NE(text, "") << key;
            // The same number of opening braces means that a translation has neither lost nor
            // gained a placeholder.
            EXPECT_EQ(std::ranges::count(text, '{'), std::ranges::count(english, '{')) << key;
        }
        for (const char* key : {"unknown_error", "confirm", "notice", "internet_error"}) {
            EXPECT_NE(Manager().GetDefaultStringByKey(key), "") << key;
        }
        // The format is known only at run time, hence fmt::runtime. Filling in "a" and "b" must
        // give exactly two spans linking to them in that order, so stray text around the links
        // fails too.
        const std::string terms = fmt::format(fmt::runtime(Manager().GetDefaultStringByKey("terms")), "a", "b");
        EXPECT_THAT(RichText::Parse(terms).spans,
                    ElementsAre(Field(&RichText::Span::link, "a"), Field(&RichText::Span::link, "b")));
    }

    OpenScene("LanguageSheet");
    const auto sheets = Named("Canvas").GetComponentsInChildren<Text>();
    EXPECT_EQ(sheets.size(), 11u);
    for (Text* sheet : sheets) {
        // Having a text is not enough: its font must also hold each character, and the text must
        // fit its box.
        EXPECT_EQ(sheet->Lines().MissingGlyphs(), 0) << sheet->Name();
        EXPECT_FALSE(sheet->Overflows()) << sheet->Name();
    }
}

}  // namespace
}  // namespace Brelo::Module::Localize
