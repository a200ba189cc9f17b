#pragma once

#include "Module/Popup/Scripts/Types/PicturePopup.h"

namespace Brelo::Module::Popup {

// The picture of another app, with a title and a button to its store page.
class Advertisement : public PicturePopup {
public:
    static void Describe(Fields<Advertisement>& fields);

    void SetPopUpTitle(const std::string& contents) { titleText->SetText(contents); }

    Ref<UiImage> advertisementImage;
    Ref<Text> titleText;

private:
    UiImage& Picture() const override { return *advertisementImage; }
};

}  // namespace Brelo::Module::Popup
