/*
 * Declares the title screen's component together with the Preferences keys that its popup chain
 * uses as memory between visits. The public references are filled from scene data through
 * Describe, and the private steps run in the order notice, events, promotion, rating. The string
 * values of the keys are the stored names, so changing one, even its spelling, loses what players
 * have saved under it.
 */
#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Module/CommonScene/Scripts/Home/SideAds.h"
#include "Module/Popup/Scripts/PopupBase.h"

namespace Brelo::Module::CommonScene {

// The title screen. On each visit it runs the service's popups in turn: notice, events, promotion, rating.
class HomeScene : public Component {
public:
    static constexpr float BUTTON_LOOP_INTERVAL = 1.6f;
    // Holds the last seen fix_date of the first promotion.
    static constexpr auto POPUP_RESET_TIME_KEY = "popup_reset_time_info";
    // Holds the reset_popup value for which a promotion was last requested.
    static constexpr auto POPUP_APPEAR_KEY = "popup_appear_key";
    // Holds the index to try next, not the one shown last; it may equal the list's size, which
    // wraps to 0.
    static constexpr auto BRELO_POPUP_SHOW_IDX_KEY = "popup_prev_idx";
    static constexpr auto REVIEW_SENT_KEY = "review_sent";
    static constexpr auto NOTICE_TIME_KEY = "notice_time";
    // This and the next are prefixes: the event's tbl_key is appended, so each event has its own
    // entries.
    static constexpr auto AFFILIATE_RESET_TIME_KEY = "affilate_reset_time_key_";
    static constexpr auto AFFILIATE_LAST_SHOW_TIME = "affilate_last_show_time_";

    static void Describe(Fields<HomeScene>& fields);
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void OnButtonPlay();
    void OnButtonSetting();
    void OnButtonBack();

    Ref<SpriteRenderer> bg;
    Ref<SkeletonAnimation> bgSpine;
    Ref<UiImage> playImage;
    Ref<Button> playButton, settingButton;
    Ref<Core::CustomUIButton> backButton;
    Ref<MoreApp::SideAds> sideAds;
    // Shown while the popups run.
    Ref<GameObject> hiddenBlock;
    std::string nextSceneName;

private:
    using Promotions = std::vector<Server::Popup>;

    void InitSideAds(bool canRetry);
    void InitNotice();
    void InitAffiliate();
    Routine CShowAffiliatePopup(std::vector<Server::AffiliateEvent> events);
    Ref<Popup::PopupBase> OpenAffiliatePopup(const Server::AffiliateEvent& event, Asset<Sprite> picture);
    void InitFrontAd();
    static Promotions GetValidBreloAppPopupList();
    static void CheckPopUpResetTime(const Promotions& valid);
    static bool UseBreloAppPopup();
    static bool IsTimeToShowBreloApp();
    static Server::Popup GetProperPopupInfo(const Promotions& valid);
    void ShowBreloAppPopup(const Server::Popup& promotion);
    void OpenBreloAppPopup(const Server::Popup& promotion, Asset<Sprite> picture);
    void InitReviewInduce();
    void ShowReviewStarPopup();

    // Set by OnButtonPlay and not cleared again in this class.
    bool _isMovingToNextScene = false;
    Ref<Popup::PopupBase> _settingPopup;
};

}  // namespace Brelo::Module::CommonScene
