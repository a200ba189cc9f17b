/*
 * Registers the picture choice and joins each button to its place in the list. A click and a call
 * to Check take the same path: marks first, then the event.
 */
#include "Module/Popup/Scripts/Types/Image4Button.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Popup {

REGISTER_COMPONENT(Image4Button);

void ImageButton::Describe(Fields<ImageButton>& fields) {
    fields.Required("button", &ImageButton::button)
        .Required("dim", &ImageButton::dim)
        .Required("check", &ImageButton::check);
}

void Image4Button::Describe(Fields<Image4Button>& fields) {
    fields.Base<PopupBase>().Required("imageButtons", &Image4Button::imageButtons);
}

void Image4Button::OnFirstFrame() {
    PopupBase::OnFirstFrame();
    for (int i = 0; i < std::ssize(imageButtons); ++i) {
        // Captures i by value, so each button keeps its own index after the loop.
        imageButtons[i].button->onClick.Add(this, [this, i] { OnClickImageButton(i); });
    }
}

// Sets the marks on all entries, which clears the former choice. An index outside the list clears
// every mark and is still reported.
void Image4Button::OnClickImageButton(int index) {
    for (int i = 0; i < std::ssize(imageButtons); ++i) {
        imageButtons[i].dim->SetActive(i == index);
        imageButtons[i].check->SetActive(i == index);
    }
    onClickButton(index);
}

}  // namespace Brelo::Module::Popup
