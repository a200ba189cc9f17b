#pragma once

#include "Module/Popup/Scripts/Types/ConfirmPopup.h"

namespace Brelo::Module::Popup {

// A downloaded picture with the button over its lower edge.
class PicturePopup : public ConfirmPopup {
public:
    static void Describe(Fields<PicturePopup>& fields);

    void OnCreate() override;
    // The picture has its own size, unless that would push the buttons off the screen. Null shows no picture.
    void SetSprite(Asset<Sprite> sprite) override;
    void ResetPadding() override;

    Vec2 maxPictureSize{760, 410};

protected:
    virtual UiImage& Picture() const = 0;
};

}  // namespace Brelo::Module::Popup
