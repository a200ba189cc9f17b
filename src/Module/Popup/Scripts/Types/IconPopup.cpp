/*
 * Places an icon and a title below it in a panel sized to hold both.
 */
#include "Module/Popup/Scripts/Types/IconPopup.h"

#include "Engine/Content/Fields.h"
#include "Module/Popup/Scripts/Utils/Margins.h"

namespace Brelo::Module::Popup {

void IconPopup::Describe(Fields<IconPopup>& fields) {
    fields.Base<PanelPopup>().Required("titleImage", &IconPopup::titleImage);
}

void IconPopup::SetSprite(Asset<Sprite> sprite) {
    titleImage->sprite = std::move(sprite);
    // The icon's height feeds LayOut, so a new sprite calls for a new layout.
    titleImage->SetNativeSize();
}

// Positions run downwards from the top as negative numbers: margin, icon, gap, title, then the
// room asked for.
void IconPopup::LayOut(float underTitle) {
    const float aboveTitle = titleImage->RectTr().Height() + Margins::kGap;
    FitPanel(WidthRoundTitle(), aboveTitle + underTitle);
    titleImage->RectTr().SetAnchoredY(-Margins::kTop);
    titleText->RectTr().SetAnchoredY(-Margins::kTop - aboveTitle);
}

}  // namespace Brelo::Module::Popup
