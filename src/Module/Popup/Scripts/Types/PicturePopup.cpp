/*
 * Fits a picture into the room allowed and places the button against its lower edge. SetSprite
 * leaves the button where it is, so ResetPadding has to follow when the picture's size changes.
 */
#include "Module/Popup/Scripts/Types/PicturePopup.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Popup {

void PicturePopup::Describe(Fields<PicturePopup>& fields) {
    fields.Base<ConfirmPopup>().Optional("maxPictureSize", &PicturePopup::maxPictureSize);
}

void PicturePopup::OnCreate() {
    PopupBase::OnCreate();
    ResetPadding();
}

void PicturePopup::SetSprite(Asset<Sprite> sprite) {
    UiImage& picture = Picture();
    picture.SetActive(sprite != nullptr);
    picture.sprite = std::move(sprite);
    picture.SetNativeSize();
    const Vec2 size = picture.RectTr().Size();
    const Vec2 room = maxPictureSize / size;
    // One factor for both axes keeps the proportions, and the 1 prevents enlarging: 1520 by 410
    // gives ratios 0.5 and 1, so it becomes 760 by 205.
    picture.RectTr().SetSize(size * std::min({1.0f, room.x, room.y}));
}

void PicturePopup::ResetPadding() {
    constexpr float kOverlap = 20;
    RectTransform& button = FitButton();
    button.SetAnchoredY(-(button.Height() / 2 + Picture().RectTr().Height() / 2 - kOverlap));
}

}  // namespace Brelo::Module::Popup
