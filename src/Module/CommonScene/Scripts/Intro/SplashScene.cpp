/*
 * Runs the start-up checks behind the splash picture. OnCreate starts a two-second timer and waits
 * for the internet check, whose success starts CInit; that asks the service, then loads the
 * language pack, and OnPackLoaded applies maintenance, forced update and local pushes. The timer
 * and the pack each set a flag and call LoadNextScene, so whichever ends last moves on, though the
 * privacy notice may still come in between. A failed request or pack, or a refusal by the service,
 * ends the chain in a popup.
 */
#include "Module/CommonScene/Scripts/Intro/SplashScene.h"

#include <charconv>
#include <ctime>
#include <ranges>

#include "Engine/Content/Fields.h"
#include "Engine/Host/Browser.h"
#include "Engine/Host/Version.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Text/Arabic.h"
#include "Engine/Text/RichText.h"
#include "Module/CommonScene/Scripts/Intro/CheckInternetConnect.h"
#include "Module/CommonScene/Scripts/Intro/LoadingBarData.h"
#include "Module/CommonScene/Scripts/PrivacyPoiicy/PrivacyPolicyScene.h"
#include "Module/CommonScene/Scripts/Util/Shell.h"

namespace Brelo::Module::CommonScene {

namespace {

constexpr float kLeastSeconds = 2;

// Two to four numbers between dots, filled up to four with zeros; nothing for any other text.
std::vector<int> VersionParts(std::string_view text) {
    std::vector<int> parts;
    for (const auto piece : std::views::split(text, '.')) {
        int part = 0;
        const auto [end, error] = std::from_chars(piece.begin(), piece.end(), part);
        // The whole piece must be a number: "3b" stops early, an empty piece between two dots
        // fails, and so does a number too large for an int.
        if (error != std::errc() || end != piece.end() || part < 0) return {};
        parts.push_back(part);
    }
    if (parts.size() < 2 || parts.size() > 4) return {};
    parts.resize(4);
    return parts;
}

bool IsUpdateForced(const Server::Init& init) {
    const std::vector<int> ours = VersionParts(Server::ServerManager::AppVersion());
    // Vectors compare part by part as numbers, so 1.9 is below 1.10. An unreadable force_version
    // gives an empty vector, which nothing is below; an unreadable version of our own would be
    // below every readable one, so it is ruled out first.
    return Bridge().GetVersionCode() < init.force_code || (!ours.empty() && ours < VersionParts(init.force_version));
}

bool IsMaintenanceOn(const Server::Init& init) {
    const std::int64_t now = Service().CurrentTimeMS();
    // The start moment counts as maintenance, the end moment does not.
    return init.maintenance == 1 && init.maintenance_info.start_date <= now && now < init.maintenance_info.end_date;
}

std::string MaintenanceText(std::int64_t endDate) {
    // The dates are in milliseconds and localtime_r wants seconds. It counts months from 0 and
    // years from 1900, hence the additions below: tm_mon 2 prints as 03.
    const std::time_t seconds = endDate / 1000;
    std::tm end{};
    localtime_r(&seconds, &end);
    const auto twoDigits = [](int number) { return fmt::format("{:02}", number); };
    const std::string text =
        fmt::format(fmt::runtime(PackText("maintenance")), end.tm_year + 1900, twoDigits(end.tm_mon + 1),
                    twoDigits(end.tm_mday), twoDigits(end.tm_hour), twoDigits(end.tm_min));
    return Language().isUseArabic ? ShapeArabic(text) : text;
}

// False when the service keeps the player out.
bool FollowServiceOrders(const Server::InitData& data) {
    // Maintenance comes first, so while it lasts no update is asked for.
    if (IsMaintenanceOn(data.init)) {
        HideExit(Popups().CreateServiceExceptionOrNull(MaintenanceText(data.init.maintenance_info.end_date),
                                                       PackText("confirm"), QuitButton()));
        return false;
    }
    if (IsUpdateForced(data.init)) {
        // The link is copied into the action, since the button is pressed after this function has
        // returned.
        const Action openStore(&World::Current(), [link = data.init.store_link] { Browser::OpenUrl(link); });
        HideExit(
            Popups().CreateNotificationOrNull(PackText("update_latest"), PackText("confirm"), QuitButton(openStore)));
        return false;
    }
    for (const Server::LocalPush& push : data.localpush) {
        if (push.tbl_key.empty() || push.tbl_key == "0") continue;
        Bridge().SetLocalPush(push.tbl_key, push.title, push.text, push.duration, push.renew_time, false);
    }
    return true;
}

}  // namespace

REGISTER_COMPONENT(SplashScene);

void SplashScene::Describe(Fields<SplashScene>& fields) {
    REQUIRED_FIELDS(bg, loadingBar, loadingbarBack, loadingbarFront, nextScene);
}

void SplashScene::OnCreate() {
    GameEntry("splash");
    const LoadingBarData colors = LoadingBarData::From(Content::ReadYaml("CommonScene/loadingbar_data.json"));
    loadingbarBack->color = colors.background.ToColor();
    loadingbarFront->color = colors.bar.ToColor();
    loadingBar->SetValue(0);
    loadingBar->SetMaxValue(1);
    bg->sprite = LoadPicture("CommonScene/splash");
    Service().ShowLog = Version::IsDebugBuild();
    // The splash stays for a while: time to decode the next scene's pictures.
    Scenes::Expect(nextScene);
    After(kLeastSeconds, [this] {
        _isStart = true;
        LoadNextScene();
    });
    GetComponent<CheckInternetConnect>()->onInternetConnectChecked.Add(this, &SplashScene::OnInternetConnectOk);
}

Routine SplashScene::CInit() {
    // Shared with the callback, so the flag still exists if the answer comes after the routine has
    // ended.
    const auto answered = std::make_shared<bool>(false);
    Service().InitRequest({this, [answered] { *answered = true; }});
    // The consent form may come up after the request has gone out, so neither wait can follow the other.
    while (!*answered || Bridge().IsShowConsentForm()) co_await NextFrame();

    // Being answered says nothing of success, so the response itself is checked.
    if (!Service().initResponse || !Service().initResponse->IsGood()) {
        HideExit(Popups().CreateRPCExceptionOrNull(BuiltInText("unknown_error"), BuiltInText("confirm"), QuitButton()));
        co_return;
    }
    Language().LoadBundleProcess({loadingBar, &Slider::SetValue}, {this, &SplashScene::OnPackLoaded});
}

void SplashScene::OnPackLoaded(bool loaded, const Localize::bundleRequestError& error) {
    loadingbarBack->SetActive(false);
    loadingbarFront->SetActive(false);
    if (!loaded) {
        const std::string text = error.GetErrorStringOrEmpty();
        return HideExit(
            Popups().CreateRPCExceptionOrNull(text.empty() ? error.GetDefaultError() : text, "confirm", QuitButton()));
    }
    // The text table goes in before FollowServiceOrders, whose popups use PackText.
    Language().LoadTextDataFromBundle(Localize::LocalizeResourceManager::TEXT_TABLE);
    // With local data the service's orders are skipped altogether, local pushes included.
    if (!Service().isUseLocalData && !FollowServiceOrders(InitData())) return;
    _isBundleLoading = true;
    LoadNextScene();
}

void SplashScene::LoadNextScene() {
    // The first of the two callers stops here; the second finds both flags set.
    if (!_isStart || !_isBundleLoading) return;
    const bool needsNotice = InitData().personalInfoGet == 1 && Preferences::GetInt(PrivacyPolicyScene::Id) == 0 &&
                             !Bridge().IsGdprSettingRequired();
    if (needsNotice) return ShowPrivacyNotice();
    Scenes::Load(nextScene);
}

void SplashScene::ShowPrivacyNotice() {
    // The addresses are escaped so that their characters are not read as markup in the rich text.
    const std::string terms = fmt::format(fmt::runtime(BuiltInText("terms")), RichText::Escape(InitData().service_url),
                                          RichText::Escape(InitData().privacy_url));
    const auto agree = [this] {
        ClosePopup();
        Scenes::Load(nextScene);
        // Stored only on agreement, so leaving at the notice can bring it up again at the next
        // start.
        Preferences::SetInt(PrivacyPolicyScene::Id, 1);
        GameEntry("privacy_agree");
    };
    HideExit(Popups().CreatePrivacyPolicyOrNull(BuiltInText("notice"),
                                                Language().isUseArabic ? ShapeArabic(terms) : terms,
                                                BuiltInText("confirm"), {this, agree}));
}

}  // namespace Brelo::Module::CommonScene
