#pragma once

#include "Module/Popup/Scripts/Types/ClosablePopup.h"

namespace Brelo::Module::Popup {

// A popup with one labelled button.
class ConfirmPopup : public ClosablePopup {
public:
    static void Describe(Fields<ConfirmPopup>& fields);

    void SetButton1Text(const std::string& contents) override { confirmText->SetText(contents); }
    void AddListenerButton1(PopupCallback endCallback) override;

    Ref<Text> confirmText;
    Ref<Core::CustomUIButton> confirmButton;

protected:
    // Makes the button as wide as its label needs, and returns its rectangle.
    RectTransform& FitButton();
};

}  // namespace Brelo::Module::Popup
