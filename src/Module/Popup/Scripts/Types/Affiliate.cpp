/*
 * Registers the affiliate popup and binds its one required picture besides the fields of
 * PicturePopup.
 */
#include "Module/Popup/Scripts/Types/Affiliate.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Popup {

REGISTER_COMPONENT(Affiliate);

void Affiliate::Describe(Fields<Affiliate>& fields) {
    fields.Base<PicturePopup>().Required("affiliateImage", &Affiliate::affiliateImage);
}

}  // namespace Brelo::Module::Popup
