/*
 * Lays out a panel that holds just a title and a button, as wide as the title with its side
 * margins.
 */
#include "Module/Popup/Scripts/Types/SimpleOneButton.h"

#include "Engine/Content/Fields.h"
#include "Module/Popup/Scripts/Utils/Margins.h"

namespace Brelo::Module::Popup {

REGISTER_COMPONENT(SimpleOneButton);

void SimpleOneButton::OnCreate() {
    PopupBase::OnCreate();
    ResetPadding();
}

void SimpleOneButton::ResetPadding() {
    // Nothing stands between title and button, hence no other height.
    FitPanel(WidthRoundTitle(), 0);
    titleText->RectTr().SetAnchoredY(-Margins::kTop);
}

}  // namespace Brelo::Module::Popup
