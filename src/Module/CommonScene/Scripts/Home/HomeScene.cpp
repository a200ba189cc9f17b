/*
 * Dresses the title screen, then walks a chain of popups in which each step calls the next:
 * InitNotice, InitAffiliate, CShowAffiliatePopup, InitFrontAd, InitReviewInduce. A step with
 * nothing to show hands on at once; one that shows a popup hands on after it is confirmed or gone.
 * What was shown, and when, is kept in Preferences and decides what is due on later visits.
 * Pressing play sets _isMovingToNextScene, which the event routine and the promotion's download
 * check before opening anything more.
 */
#include "Module/CommonScene/Scripts/Home/HomeScene.h"

#include <charconv>

#include "Engine/Content/Fields.h"
#include "Engine/Host/Browser.h"
#include "Engine/Host/WallClock.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tween/Tween.h"
#include "Module/CommonScene/Scripts/Util/Shell.h"
#include "Module/Popup/Scripts/Types/Setting.h"

namespace Brelo::Module::CommonScene {

namespace {

constexpr auto kReviewCountKey = "review_count";
constexpr int kReviewEvery = 3;
constexpr int kLastReviewCount = 15;

// Held by the World and not by HomeScene, so a new HomeScene in the same World finds the flag
// still set.
struct Visits {
    bool _sReviewChecked = false;
};

void StoreNow(const std::string& key) { Preferences::SetString(key, std::to_string(WallClock::Milliseconds())); }

// A stored time that is absent or damaged counts as 1970.
bool HasPassed(std::int64_t interval, const std::string& sinceKey) {
    const std::string text = Preferences::GetString(sinceKey, "0");
    std::int64_t since = 0;
    // On text without a leading number from_chars leaves since at 0; "12ab" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), since);
    return WallClock::Milliseconds() - std::max<std::int64_t>(since, 0) > interval;
}

bool DiffersFromStored(std::int64_t date, const std::string& key) {
    // A missing key reads as "-1", so it differs from any date except -1 itself.
    return Preferences::GetString(key, "-1") != std::to_string(date);
}

// Stores the date, and says whether it is new.
bool NoteDate(std::int64_t date, const std::string& key) {
    const bool isNew = DiffersFromStored(date, key);
    if (isNew) Preferences::SetString(key, std::to_string(date));
    return isNew;
}

}  // namespace

REGISTER_COMPONENT(HomeScene);

void HomeScene::Describe(Fields<HomeScene>& fields) {
    REQUIRED_FIELDS(bg, bgSpine, playImage, playButton, settingButton, backButton, sideAds, hiddenBlock, nextSceneName);
}

void HomeScene::OnEnable() {
    playButton->onClick.Add(this, &HomeScene::OnButtonPlay);
    settingButton->onClick.Add(this, &HomeScene::OnButtonSetting);
    backButton->onComplete.Add(this, &HomeScene::OnButtonBack);
}

void HomeScene::OnDisable() {
    // RemoveAll drops every handler on the event, including one that other code may have added.
    playButton->onClick.RemoveAll();
    settingButton->onClick.RemoveAll();
    backButton->onComplete.RemoveAll();
}

void HomeScene::OnFirstFrame() {
    bg->sprite = LoadPicture("CommonScene/home_back");
    playImage->sprite = LoadPicture("CommonScene/button_start");
    bgSpine->Initialize(LoadAsset<RigData>("CommonScene/home_spine/home_SkeletonData"), "");
    bgSpine->PlayThenLoop("enter", "idle");
    InitSideAds(true);
    // The popup chain starts only here. A reply that arrives through the retry in InitSideAds
    // fills the side column but does not start the chain.
    InitNotice();
    Service().LogShowRequest(1, 0, 0, 0, "");
    Tweens::Scale(playButton, 0.9f, BUTTON_LOOP_INTERVAL).SetEase(Ease::Linear).SetLoops(kEndless, LoopType::Yoyo);
}

void HomeScene::InitSideAds(bool canRetry) {
    const Server::UseMores& use = InitData().init.use_mores;
    // Any one of the three switches is enough to show the column; SideAds::Init then hides the
    // parts that are off.
    if (use.youtube || use.home_apps || use.more_apps) return sideAds->Init(use, InitData().youtube, InitData().apps);
    sideAds->SetActive(false);
    // With a reply present, the switches are off by the service's choice and asking again would be
    // pointless. Without one, a single new request is made, and canRetry is false on the second
    // pass so that a failing service cannot cause a loop.
    if (Service().initResponse) return Log::Debug("홈화면 좌측 브렐로광고 비활성화");
    if (!canRetry) return;
    Service().ShowLog = true;
    Service().InitRequest({this, [this] {
                               if (!_isMovingToNextScene) InitSideAds(false);
                           }});
}

void HomeScene::InitNotice() {
    if (!Service().initResponse) return;
    hiddenBlock->SetActive(true);
    const Server::NoticeInfo& notice = InitData().init.notice_info;
    // A notice without a key, or one shown less than its interval ago, is skipped and the events
    // follow directly.
    if (notice.tbl_key.empty() || !HasPassed(notice.interval, NOTICE_TIME_KEY)) return InitAffiliate();

    StoreNow(NOTICE_TIME_KEY);
    // Confirming is what carries the chain on from a shown notice.
    const auto goOn = [this] {
        ClosePopup();
        InitAffiliate();
    };
    HideExit(Popups().CreateNotificationOrNull(notice.text, PackText("confirm"), {this, goOn}));
}

void HomeScene::InitAffiliate() {
    std::vector<Server::AffiliateEvent> due;
    for (const Server::AffiliateEvent& event : InitData().init.event_info) {
        const std::string lastShow = AFFILIATE_LAST_SHOW_TIME + event.tbl_key;
        // A changed fix_date forgets when the event was last shown, which makes it due at once
        // even if its interval is still running.
        if (NoteDate(event.fix_date, AFFILIATE_RESET_TIME_KEY + event.tbl_key)) Preferences::DeleteKey(lastShow);
        // One that has never been shown stays due, so quitting during an earlier event does not lose it.
        if (!Preferences::HasKey(lastShow) || HasPassed(event.interval, lastShow)) due.push_back(event);
    }
    StartRoutine(CShowAffiliatePopup(std::move(due)));
}

// The list is taken by value because the coroutine keeps running after InitAffiliate has returned;
// a reference to its local vector would dangle.
Routine HomeScene::CShowAffiliatePopup(std::vector<Server::AffiliateEvent> events) {
    for (const Server::AffiliateEvent& event : events) {
        // The outer optional tells whether the download has answered, and the Asset inside may
        // still be empty. It is shared so that the callback and the routine each keep it alive.
        const auto picture = std::make_shared<std::optional<Asset<Sprite>>>();
        Service().DownloadSprite(event.img_url, {this, [picture](Asset<Sprite> sprite) { *picture = sprite; }});
        StoreNow(AFFILIATE_LAST_SHOW_TIME + event.tbl_key);
        while (!*picture) co_await NextFrame();
        // Play may have been pressed while the picture loaded. Ending here also leaves out the
        // promotion and the rating.
        if (_isMovingToNextScene) co_return;

        const Ref<Popup::PopupBase> popup = OpenAffiliatePopup(event, **picture);
        // The Ref turns null once the popup is destroyed. A popup that could not be created is
        // null from the start, so the next event follows.
        co_await Until([popup] { return !popup; });
    }
    InitFrontAd();
}

Ref<Popup::PopupBase> HomeScene::OpenAffiliatePopup(const Server::AffiliateEvent& event, Asset<Sprite> picture) {
    const auto visit = [event] {
        Browser::OpenUrl(event.event_link);
        ClosePopup();
        Service().LogEventRequest(event.event_name, "click");
    };
    Service().LogEventRequest(event.event_name, "show");
    return Popups().CreateAffiliateOrNull(std::move(picture), event.btn_text, {this, visit});
}

void HomeScene::InitFrontAd() {
    const Promotions valid = GetValidBreloAppPopupList();
    // This must come before IsTimeToShowBreloApp, since a new date deletes the key which that test
    // reads.
    CheckPopUpResetTime(valid);
    if (valid.empty() || !UseBreloAppPopup() || !IsTimeToShowBreloApp()) return InitReviewInduce();
    ShowBreloAppPopup(GetProperPopupInfo(valid));
}

HomeScene::Promotions HomeScene::GetValidBreloAppPopupList() {
    Promotions valid = OtherApps(InitData().popup);
    std::erase_if(valid, [](const Server::Popup& promotion) { return promotion.package_name.empty(); });
    return valid;
}

void HomeScene::CheckPopUpResetTime(const Promotions& valid) {
    // The first promotion's fix_date stands for the whole list. When it is new, the popup becomes
    // due again and the rotation restarts at the first entry.
    if (valid.empty() || !NoteDate(valid[0].fix_date, POPUP_RESET_TIME_KEY)) return;
    Preferences::DeleteKey(POPUP_APPEAR_KEY);
    Preferences::DeleteKey(BRELO_POPUP_SHOW_IDX_KEY);
}

bool HomeScene::UseBreloAppPopup() { return InitData().init.use_popup == 1; }
bool HomeScene::IsTimeToShowBreloApp() { return DiffersFromStored(InitData().init.reset_popup, POPUP_APPEAR_KEY); }

Server::Popup HomeScene::GetProperPopupInfo(const Promotions& valid) {
    // With three promotions, successive calls use 0, 1 and 2 and leave 3 stored; 3 is out of
    // range, so the next call starts again at 0. The list must not be empty, which InitFrontAd
    // checks beforehand.
    int index = Preferences::GetInt(BRELO_POPUP_SHOW_IDX_KEY);
    if (index < 0 || index >= std::ssize(valid)) index = 0;
    Preferences::SetInt(BRELO_POPUP_SHOW_IDX_KEY, index + 1);
    return InViewOrder(valid)[index];
}

void HomeScene::ShowBreloAppPopup(const Server::Popup& promotion) {
    Log::Debug("{0} >> PopUp PackageName : {1} , Img URL : {2} , PopupTitle : {3}", Scenes::ActiveName(),
               promotion.package_name, promotion.img_url, promotion.img_text);
    // The promotion is captured by value because the answer can come after the caller's copy is
    // gone. Without a picture the chain goes straight to the rating.
    Service().DownloadSprite(promotion.img_url, {this, [this, promotion](Asset<Sprite> picture) {
                                                     if (_isMovingToNextScene) return;
                                                     picture ? OpenBreloAppPopup(promotion, picture)
                                                             : InitReviewInduce();
                                                 }});
    Log::Debug(">>>> Show PopUp ResetTime : {}", InitData().init.reset_popup);
    // Noted whether or not the picture arrives, so a failed download is not tried again until
    // reset_popup or the promotion date changes.
    NoteDate(InitData().init.reset_popup, POPUP_APPEAR_KEY);
}

void HomeScene::OpenBreloAppPopup(const Server::Popup& promotion, Asset<Sprite> picture) {
    const auto visitStore = [package = promotion.package_name] {
        Bridge().ShowAppPage(package);
        ClosePopup();
        GameEntry("popup_store");
        Service().LogClickRequest(0, 0, 0, 1, package);
    };
    Service().LogShowRequest(0, 0, 0, 1, promotion.package_name);
    const Ref<Popup::PopupBase> popup = Popups().CreateAdvertisementOrNull(std::move(picture), promotion.img_text,
                                                                           PackText("goto_store"), {this, visitStore});
    // Without a popup nothing would raise onDestroyed, so the chain is continued by hand.
    if (!popup) return InitReviewInduce();
    popup->SetExitButton({this, [] { GameEntry("popup_close"); }});
    // Continuing on destruction covers both the store button and the exit button.
    popup->onDestroyed.Add(this, &HomeScene::InitReviewInduce);
}

void HomeScene::InitReviewInduce() {
    hiddenBlock->SetActive(false);
    if (Preferences::GetInt(REVIEW_SENT_KEY) == 1 || Service().isUseLocalData) return;
    // Only the first call to get this far in a World goes on, so returning to the title screen
    // does not raise the count again.
    if (std::exchange(World::Get<Visits>()._sReviewChecked, true)) return;
    const int count = Preferences::GetInt(kReviewCountKey, 1);
    // The count starts at 1, so the rating is offered at 3, 6, 9, 12 and 15, and not after that.
    if (count <= kLastReviewCount && count % kReviewEvery == 0) ShowReviewStarPopup();
    // The guard keeps count + 1 from overflowing.
    if (count < std::numeric_limits<int>::max()) Preferences::SetInt(kReviewCountKey, count + 1);
}

void HomeScene::ShowReviewStarPopup() {
    const auto rate = [] {
        // Recorded even when there is no store link, which ends the automatic offers. The settings
        // popup can still open this one.
        Preferences::SetInt(REVIEW_SENT_KEY, 1);
        if (const std::string& link = InitData().init.store_link; !link.empty()) Browser::OpenUrl(link);
        ClosePopup();
    };
    Popups().CreateReviewStarOrNull(PackText("app_score"), {this, rate}, 0);
}

void HomeScene::OnButtonPlay() {
    GameEntry("home_start");
    // Set before loading, so that a download which finishes meanwhile opens no popup over the
    // departing scene.
    _isMovingToNextScene = true;
    Scenes::Load(nextSceneName);
}

void HomeScene::OnButtonSetting() {
    _settingPopup = Popups().CreateSettingOrNull(
        PackText("review"), PackText("privacypolicy"), "GDPR", {this, &HomeScene::ShowReviewStarPopup},
        {this, [] { OpenPage(InitData().privacy_url); }}, {this, [] { Bridge().GdprSetting(); }}, 0, true);
    // The popup may be null, so its GDPR button is only adjusted when it exists.
    if (_settingPopup)
        _settingPopup->GetComponent<Popup::Setting>()->GdprSettingButtonSetActive(Bridge().IsGdprSettingRequired());
}

void HomeScene::OnButtonBack() {
    Log::Debug("OnButtonBack");
    Popups().CreateAppExitOrNull(PackText("exit_app"), PackText("confirm"), QuitButton());
}

}  // namespace Brelo::Module::CommonScene
