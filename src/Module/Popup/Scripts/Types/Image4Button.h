#pragma once

#include "Engine/Ui/Button.h"
#include "Module/Popup/Scripts/Types/ClosablePopup.h"

namespace Brelo::Module::Popup {

struct ImageButton {
    static void Describe(Fields<ImageButton>& fields);

    Ref<Button> button;
    Ref<UiImage> dim;
    Ref<UiImage> check;
};

// A choice of pictures, of which the chosen one is dimmed and ticked.
class Image4Button : public ClosablePopup {
public:
    static void Describe(Fields<Image4Button>& fields);

    void OnFirstFrame() override;

    void OnClickImageButton(int index);
    // This reports too, so listen only after marking the present choice.
    void Check(int mapIndex) { OnClickImageButton(mapIndex); }

    std::vector<ImageButton> imageButtons;
    Event<int> onClickButton;
};

}  // namespace Brelo::Module::Popup
