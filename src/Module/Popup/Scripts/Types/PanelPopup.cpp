/*
 * Derives a panel's height by stacking title, extra contents, gap and button between the top and
 * bottom margins. Derived popups pass in their own width and content height through FitPanel.
 */
#include "Module/Popup/Scripts/Types/PanelPopup.h"

#include "Engine/Content/Fields.h"
#include "Module/Popup/Scripts/Utils/Margins.h"

namespace Brelo::Module::Popup {

using namespace Margins;

void PanelPopup::Describe(Fields<PanelPopup>& fields) {
    fields.Base<ConfirmPopup>()
        .Required("backgroundImage", &PanelPopup::backgroundImage)
        .Required("titleText", &PanelPopup::titleText);
}

void PanelPopup::FitPanel(float width, float otherHeight) {
    RectTransform& button = FitButton();
    const float height = kTop + titleText->RectTr().Height() + otherHeight + kGap + button.Height() + kBottom;
    backgroundImage->RectTr().SetSize({width, height});
    // Counted from the panel's centre: with a panel 400 high and a button 100 high the result is
    // -97, which leaves kBottom (53) under the button.
    button.SetAnchoredY(-(height / 2 - button.Height() / 2 - kBottom));
}

float PanelPopup::WidthRoundTitle() const { return titleText->RectTr().Width() + 2 * kSide; }

}  // namespace Brelo::Module::Popup
