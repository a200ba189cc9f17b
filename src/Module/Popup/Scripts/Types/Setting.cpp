/*
 * Binds the widgets of the settings popup and sizes its background round the block of buttons.
 * OnCreate does this once, so a later change of the block's size needs another ResetPadding.
 */
#include "Module/Popup/Scripts/Types/Setting.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Popup {

REGISTER_COMPONENT(Setting);

// The consent entry's fields are required as well, even where GdprSettingButtonSetActive later
// hides it.
void Setting::Describe(Fields<Setting>& fields) {
    fields.Base<PopupBase>()
        .Required("backgroundImage", &Setting::backgroundImage)
        .Required("likeImage", &Setting::likeImage)
        .Required("privacyImage", &Setting::privacyImage)
        .Required("likeText", &Setting::likeText)
        .Required("privacyText", &Setting::privacyText)
        .Required("gdprSettingText", &Setting::gdprSettingText)
        .Required("likeButton", &Setting::likeButton)
        .Required("privacyButton", &Setting::privacyButton)
        .Required("gdprSettingButton", &Setting::gdprSettingButton)
        .Required("GdprSettingButtonRoot", &Setting::GdprSettingButtonRoot)
        .Required("buttonsRectTr", &Setting::buttonsRectTr);
}

void Setting::OnCreate() {
    PopupBase::OnCreate();
    ResetPadding();
}

void Setting::ResetPadding() {
    constexpr float kBeside = 46;
    constexpr float kAbove = 104;
    constexpr float kBelow = 88;
    // The sides get equal margins, top and bottom different ones: a block of 500 by 300 gives a
    // background of 592 by 492.
    backgroundImage->RectTr().SetSize(buttonsRectTr->Size() + Vec2(2 * kBeside, kAbove + kBelow));
}

}  // namespace Brelo::Module::Popup
