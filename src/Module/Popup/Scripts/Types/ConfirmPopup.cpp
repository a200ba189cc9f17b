/*
 * Binds the label and the button that confirming popups share, passes on the button's callback and
 * fits the button to its label.
 */
#include "Module/Popup/Scripts/Types/ConfirmPopup.h"

#include "Engine/Content/Fields.h"
#include "Module/Popup/Scripts/Utils/Margins.h"

namespace Brelo::Module::Popup {

void ConfirmPopup::Describe(Fields<ConfirmPopup>& fields) {
    fields.Base<PopupBase>()
        .Required("confirmText", &ConfirmPopup::confirmText)
        .Required("confirmButton", &ConfirmPopup::confirmButton);
}

void ConfirmPopup::AddListenerButton1(PopupCallback endCallback) {
    CallOnComplete(*confirmButton, std::move(endCallback));
}

RectTransform& ConfirmPopup::FitButton() {
    RectTransform& button = RectTransform::Of(confirmButton);
    // Reads the width the label has now, so set the text first. The margin is added once for each
    // side.
    button.SetWidth(confirmText->RectTr().Width() + 2 * Margins::kLabel);
    return button;
}

}  // namespace Brelo::Module::Popup
