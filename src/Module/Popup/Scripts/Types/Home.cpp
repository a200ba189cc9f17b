/*
 * Registers the home popup and extends the icon layout with a subtitle below the title.
 */
#include "Module/Popup/Scripts/Types/Home.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Popup {

REGISTER_COMPONENT(Home);

void Home::Describe(Fields<Home>& fields) {
    fields.Base<IconPopup>()
        .Required("subTitleText", &Home::subTitleText)
        .Optional("textInterval", &Home::textInterval);
}

void Home::OnCreate() {
    PopupBase::OnCreate();
    ResetPadding();
}

void Home::ResetPadding() {
    RectTransform& title = titleText->RectTr();
    RectTransform& subtitle = subTitleText->RectTr();
    LayOut(textInterval + subtitle.Height());
    // LayOut has just moved the title, so this must follow it. A title at -200 that is 50 high,
    // with an interval of 10, puts the subtitle at -260.
    subtitle.SetAnchoredY(title.AnchoredPosition().y - title.Height() - textInterval);
}

}  // namespace Brelo::Module::Popup
