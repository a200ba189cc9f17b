/*
 * Registers the privacy popup and adds a mandatory subtitle to the fields it takes from
 * PanelPopup.
 */
#include "Module/Popup/Scripts/Types/PrivacyPolicy.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Popup {

REGISTER_COMPONENT(PrivacyPolicy);

void PrivacyPolicy::Describe(Fields<PrivacyPolicy>& fields) {
    fields.Base<PanelPopup>().Required("subTitleText", &PrivacyPolicy::subTitleText);
}

}  // namespace Brelo::Module::Popup
