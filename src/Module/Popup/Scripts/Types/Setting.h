/*
 * Maps the numbered labels and listeners of the common popup interface onto named entries: 2 is
 * like, 3 is privacy and 4 is consent. Callers can fill the popup through that interface, and need
 * this class itself for the sprites and for hiding the consent entry.
 */
#pragma once

#include "Module/Popup/Scripts/Types/ClosablePopup.h"

namespace Brelo::Module::Popup {
// Being inline, these two namespaces can be left out: Popup::Setting names the class.
inline namespace Scripts {
inline namespace Types {

// The settings panel. Button 2 asks for a rating, 3 opens the privacy page and 4 the platform's consent settings.
class Setting : public ClosablePopup {
public:
    static void Describe(Fields<Setting>& fields);

    void OnCreate() override;
    void ResetPadding() override;
    void SetButton2Text(const std::string& contents) override { likeText->SetText(contents); }
    void SetButton3Text(const std::string& contents) override { privacyText->SetText(contents); }
    void SetButton4Text(const std::string& contents) override { gdprSettingText->SetText(contents); }
    // The number must stay paired with SetButton2Text, so that label and action belong to the same
    // entry. The same holds for 3 and 4.
    void AddListenerButton2(PopupCallback endCallback) override { CallOnComplete(*likeButton, endCallback); }
    void AddListenerButton3(PopupCallback endCallback) override { CallOnComplete(*privacyButton, endCallback); }
    void AddListenerButton4(PopupCallback endCallback) override { CallOnComplete(*gdprSettingButton, endCallback); }

    void SetLikeSprite(Asset<Sprite> sprite) { likeImage->sprite = std::move(sprite); }
    void SetPriavcySprite(Asset<Sprite> sprite) { privacyImage->sprite = std::move(sprite); }
    // Switches the entry's root object and leaves the text and listener of button 4 as they were
    // set.
    void GdprSettingButtonSetActive(bool enable) { GdprSettingButtonRoot->SetActive(enable); }

    Ref<UiImage> backgroundImage;
    Ref<UiImage> likeImage;
    Ref<UiImage> privacyImage;
    Ref<Text> likeText;
    Ref<Text> privacyText;
    Ref<Text> gdprSettingText;
    Ref<Core::CustomUIButton> likeButton;
    Ref<Core::CustomUIButton> privacyButton;
    Ref<Core::CustomUIButton> gdprSettingButton;
    Ref<GameObject> GdprSettingButtonRoot;
    // ResetPadding derives the background's size from this rectangle, so its size has to be right
    // before that call.
    Ref<RectTransform> buttonsRectTr;
};

}  // namespace Types
}  // namespace Scripts
}  // namespace Brelo::Module::Popup
