#pragma once

#include "Module/Popup/Scripts/Types/PicturePopup.h"

namespace Brelo::Module::Popup {

// The picture of an event.
class Affiliate : public PicturePopup {
public:
    static void Describe(Fields<Affiliate>& fields);

    Ref<UiImage> affiliateImage;

private:
    UiImage& Picture() const override { return *affiliateImage; }
};

}  // namespace Brelo::Module::Popup
