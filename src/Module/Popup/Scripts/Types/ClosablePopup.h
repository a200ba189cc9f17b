#pragma once

#include "Module/Popup/Scripts/PopupBase.h"

namespace Brelo::Module::Popup {

// A popup whose exit button takes callbacks.
class ClosablePopup : public PopupBase {
public:
    void SetExitButton(PopupCallback endCallback) override { CallOnComplete(*exitButton, std::move(endCallback)); }
};

}  // namespace Brelo::Module::Popup
