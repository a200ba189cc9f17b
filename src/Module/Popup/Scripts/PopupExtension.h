#pragma once

#include "Module/Popup/Scripts/EType.h"
#include "Module/Popup/Scripts/PopupBase.h"

namespace Brelo::Module::Popup {

// One builder for each use of a popup: it opens the kind and fills it. Texts come already translated. No builder
// closes its popup; the button's callback calls PopupManager::DestroyPopup when it should go.
class PopupExtension {
public:
    using Words = const std::string&;

    Ref<PopupBase> CreateInternetExceptionOrNull(Words titleTextContents, Words buttonTextContents,
                                                 PopupCallback buttonCallback, int track = kNoTrack,
                                                 bool canRewind = false);
    Ref<PopupBase> CreateRPCExceptionOrNull(Words titleTextContents, Words buttonTextContents,
                                            PopupCallback buttonCallback, int track = kNoTrack, bool canRewind = false);
    Ref<PopupBase> CreateServiceExceptionOrNull(Words titleTextContents, Words buttonTextContents,
                                                PopupCallback buttonCallback, int track = kNoTrack,
                                                bool canRewind = false);
    Ref<PopupBase> CreateNotificationOrNull(Words titleTextContents, Words buttonTextContents,
                                            PopupCallback buttonCallback, int track = kNoTrack, bool canRewind = false);
    Ref<PopupBase> CreateAppExitOrNull(Words titleTextContents, Words buttonTextContents, PopupCallback buttonCallback,
                                       int track = kNoTrack, bool canRewind = false);
    Ref<PopupBase> CreateAdvertisementOrNull(Asset<Sprite> advertisementSprite, Words popupTitle,
                                             Words buttonTextContents, PopupCallback buttonCallback,
                                             int track = kNoTrack, bool canRewind = false);
    Ref<PopupBase> CreateAffiliateOrNull(Asset<Sprite> affiliateSprite, Words buttonTextContents,
                                         PopupCallback buttonCallback, int track = kNoTrack, bool canRewind = false);
    // The stars count from 0.
    Ref<PopupBase> CreateReviewStarOrNull(Words titleTextContents, Callback<int> starCallback, int track = kNoTrack,
                                          bool canRewind = false);
    // The callback finds what was typed in the popup's inputedText.
    Ref<PopupBase> CreateReviewInputOrNull(Words titleTextContents, Words buttonTextContents,
                                           Words placeholderTextContents, PopupCallback buttonCallback,
                                           int track = kNoTrack, bool canRewind = false);
    // The title has {0}, {1} and {2} for the colours in the order asked.
    Ref<PopupBase> CreateKidslockOrNull(Words titleTextContents, Words yellow, Words green, Words blue,
                                        PopupCallback successCallback, int track = kNoTrack, bool canRewind = false);
    Ref<PopupBase> CreateSettingOrNull(Words likeButtonTextContents, Words privacyTextContents, Words gdprSettingText,
                                       PopupCallback likeButtonCallback, PopupCallback privacyButtonCallback,
                                       PopupCallback gdprSettingButtonCallback, int track = kNoTrack,
                                       bool canRewind = false);
    Ref<PopupBase> CreateHomeOrNull(Words titleTextContents, Words subTextContents, Words buttonTextContents,
                                    PopupCallback buttonCallback, int track = kNoTrack, bool canRewind = false);
    // The subtitle is rich text, whose links open as web pages.
    Ref<PopupBase> CreatePrivacyPolicyOrNull(Words titleTextContents, Words subTextContents, Words buttonTextContents,
                                             PopupCallback buttonCallback, int track = kNoTrack,
                                             bool canRewind = false);

private:
    static Asset<Sprite> Icon(const std::string& name) { return Sprite::Load("PopupResources/Icon#" + name); }

    Asset<Sprite> _warningCircle = Icon("warning_circle");
    Asset<Sprite> _starEmpty = Icon("star_empty");
    Asset<Sprite> _starColor = Icon("star_color");
    Asset<Sprite> _circleYellow = Icon("kidslock_circle_yellow");
    Asset<Sprite> _circleGreen = Icon("kidslock_circle_green");
    Asset<Sprite> _circleBlue = Icon("kidslock_circle_blue");
    Asset<Sprite> _wifi = Icon("wifi");
    Asset<Sprite> _like = Icon("setting_like");
    Asset<Sprite> _privacy = Icon("setting_privacy");
    Asset<Sprite> _quit = Icon("quit_pomu");
};

}  // namespace Brelo::Module::Popup
