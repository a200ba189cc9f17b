#include "Module/Popup/Scripts/PopupExtension.h"

#include "Module/Popup/Scripts/PopupManager.h"
#include "Module/Popup/Scripts/Types/Advertisement.h"
#include "Module/Popup/Scripts/Types/Kidslock.h"
#include "Module/Popup/Scripts/Types/ReviewInput.h"
#include "Module/Popup/Scripts/Types/ReviewStar.h"
#include "Module/Popup/Scripts/Types/Setting.h"

namespace Brelo::Module::Popup {
namespace {

// What the kinds with one button are filled with. A part that is left out is not set.
struct Filling {
    std::optional<Asset<Sprite>> picture;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::string button;
    PopupCallback onButton;
};

template <class Kind = PopupBase>
Ref<Kind> Open(EType type, int track, bool canRewind) {
    const Ref<PopupBase> popup = PopupManager::Instance().CreatePopup(type, {}, track, canRewind);
    return popup ? popup->GetComponent<Kind>() : nullptr;
}

Ref<PopupBase> Fill(Ref<PopupBase> popup, const Filling& filling) {
    if (!popup) return nullptr;
    if (filling.picture) popup->SetSprite(*filling.picture);
    if (filling.title) popup->SetTitleText(*filling.title);
    if (filling.subtitle) popup->SetSubTitleText(*filling.subtitle);
    popup->SetButton1Text(filling.button);
    popup->AddListenerButton1(filling.onButton);
    return popup;
}

}  // namespace

Ref<PopupBase> PopupExtension::CreateInternetExceptionOrNull(Words title, Words button, PopupCallback onButton,
                                                             int track, bool canRewind) {
    return Fill(Open(EType::Exception, track, canRewind),
                {.picture = _wifi, .title = title, .button = button, .onButton = onButton});
}

Ref<PopupBase> PopupExtension::CreateRPCExceptionOrNull(Words title, Words button, PopupCallback onButton, int track,
                                                        bool canRewind) {
    return Fill(Open(EType::Exception, track, canRewind),
                {.picture = _warningCircle, .title = title, .button = button, .onButton = onButton});
}

Ref<PopupBase> PopupExtension::CreateServiceExceptionOrNull(Words title, Words button, PopupCallback onButton,
                                                            int track, bool canRewind) {
    return CreateRPCExceptionOrNull(title, button, onButton, track, canRewind);
}

Ref<PopupBase> PopupExtension::CreateNotificationOrNull(Words title, Words button, PopupCallback onButton, int track,
                                                        bool canRewind) {
    return Fill(Open(EType::SimpleOneButton, track, canRewind),
                {.title = title, .button = button, .onButton = onButton});
}

Ref<PopupBase> PopupExtension::CreateAppExitOrNull(Words title, Words button, PopupCallback onButton, int track,
                                                   bool canRewind) {
    return CreateNotificationOrNull(title, button, onButton, track, canRewind);
}

Ref<PopupBase> PopupExtension::CreateAdvertisementOrNull(Asset<Sprite> picture, Words title, Words button,
                                                         PopupCallback onButton, int track, bool canRewind) {
    const Ref<Advertisement> popup = Open<Advertisement>(EType::Advertisement, track, canRewind);
    if (popup) popup->SetPopUpTitle(title);
    return Fill(popup, {.picture = picture, .button = button, .onButton = onButton});
}

Ref<PopupBase> PopupExtension::CreateAffiliateOrNull(Asset<Sprite> picture, Words button, PopupCallback onButton,
                                                     int track, bool canRewind) {
    return Fill(Open(EType::Affiliate, track, canRewind), {.picture = picture, .button = button, .onButton = onButton});
}

Ref<PopupBase> PopupExtension::CreateReviewStarOrNull(Words title, Callback<int> onStar, int track, bool canRewind) {
    const Ref<ReviewStar> popup = Open<ReviewStar>(EType::ReviewStar, track, canRewind);
    if (!popup) return nullptr;
    popup->SetTitleText(title);
    popup->SetColorStarSprite(_starColor);
    popup->SetEmptyStarSpirte(_starEmpty);
    popup->AddListenerStar(onStar);
    return popup;
}

Ref<PopupBase> PopupExtension::CreateReviewInputOrNull(Words title, Words button, Words placeholder,
                                                       PopupCallback onButton, int track, bool canRewind) {
    const Ref<ReviewInput> popup = Open<ReviewInput>(EType::ReviewInput, track, canRewind);
    if (popup) popup->SetPlaceholderText(placeholder);
    return Fill(popup, {.title = title, .button = button, .onButton = onButton});
}

Ref<PopupBase> PopupExtension::CreateKidslockOrNull(Words title, Words yellow, Words green, Words blue,
                                                    PopupCallback onSuccess, int track, bool canRewind) {
    const Ref<Kidslock> popup = Open<Kidslock>(EType::Kidslock, track, canRewind);
    if (!popup) return nullptr;
    popup->SetQuestion(title, yellow, green, blue);
    popup->SetCircle1Sprite(_circleYellow);
    popup->SetCircle2Sprite(_circleGreen);
    popup->SetCircle3Sprite(_circleBlue);
    popup->AddListenerSuccess(onSuccess);
    return popup;
}

Ref<PopupBase> PopupExtension::CreateSettingOrNull(Words like, Words privacy, Words consent, PopupCallback onLike,
                                                   PopupCallback onPrivacy, PopupCallback onConsent, int track,
                                                   bool canRewind) {
    const Ref<Setting> popup = Open<Setting>(EType::Setting, track, canRewind);
    if (!popup) return nullptr;
    popup->SetButton2Text(like);
    popup->SetButton3Text(privacy);
    popup->SetButton4Text(consent);
    popup->AddListenerButton2(onLike);
    popup->AddListenerButton3(onPrivacy);
    popup->AddListenerButton4(onConsent);
    popup->SetLikeSprite(_like);
    popup->SetPriavcySprite(_privacy);
    return popup;
}

Ref<PopupBase> PopupExtension::CreateHomeOrNull(Words title, Words subtitle, Words button, PopupCallback onButton,
                                                int track, bool canRewind) {
    return Fill(Open(EType::Home, track, canRewind),
                {.picture = _quit, .title = title, .subtitle = subtitle, .button = button, .onButton = onButton});
}

Ref<PopupBase> PopupExtension::CreatePrivacyPolicyOrNull(Words title, Words subtitle, Words button,
                                                         PopupCallback onButton, int track, bool canRewind) {
    return Fill(Open(EType::PrivacyPolicy, track, canRewind),
                {.title = title, .subtitle = subtitle, .button = button, .onButton = onButton});
}

}  // namespace Brelo::Module::Popup
