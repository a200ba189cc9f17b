/*
 * Registers the advertisement popup and binds its picture and title, both required, on top of the
 * fields of PicturePopup.
 */
#include "Module/Popup/Scripts/Types/Advertisement.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Popup {

REGISTER_COMPONENT(Advertisement);

void Advertisement::Describe(Fields<Advertisement>& fields) {
    fields.Base<PicturePopup>()
        .Required("advertisementImage", &Advertisement::advertisementImage)
        .Required("titleText", &Advertisement::titleText);
}

}  // namespace Brelo::Module::Popup
