#pragma once

#include "Module/Popup/Scripts/PopupManager.h"

namespace Brelo::Module::Popup {

// A proof sheet: opens, one after another, each popup the game shows, filled with the texts of the language in use.
// Each stays `seconds`; `preview --scene PopupSheet --time 1 2.5 4 ...` takes one picture of each.
class PopupSheet : public Component {
public:
    static void Describe(Fields<PopupSheet>& fields);
    void OnUpdate() override;

    float seconds = 1.5f;
    Asset<Sprite> picture;

private:
    void Open(int index);

    int _shown = -1;
};

}  // namespace Brelo::Module::Popup
