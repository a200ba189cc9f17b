#pragma once

#include "Module/Popup/Scripts/Types/PanelPopup.h"

namespace Brelo::Module::Popup::inline Scripts::inline Types {

// A notice or a question.
class SimpleOneButton : public PanelPopup {
public:
    void OnCreate() override;
    void ResetPadding() override;
};

}  // namespace Brelo::Module::Popup::inline Scripts::inline Types
