#pragma once

#include "Module/Popup/Scripts/Types/ConfirmPopup.h"

namespace Brelo::Module::Popup {

// A panel with a title, and the button at its foot.
class PanelPopup : public ConfirmPopup {
public:
    static void Describe(Fields<PanelPopup>& fields);

    void SetTitleText(const std::string& contents) override { titleText->SetText(contents); }

    Ref<UiImage> backgroundImage;
    Ref<Text> titleText;

protected:
    // Sizes the panel for the title, the button and that much else, and puts the button in its place.
    void FitPanel(float width, float otherHeight);
    float WidthRoundTitle() const;
};

}  // namespace Brelo::Module::Popup
