#pragma once

#include "Module/Popup/Scripts/Types/PanelPopup.h"

namespace Brelo::Module::Popup {

// A panel with an icon above its title.
class IconPopup : public PanelPopup {
public:
    static void Describe(Fields<IconPopup>& fields);

    void SetSprite(Asset<Sprite> sprite) override;

    Ref<UiImage> titleImage;

protected:
    // Leaves that much room under the title.
    void LayOut(float underTitle);
};

}  // namespace Brelo::Module::Popup
