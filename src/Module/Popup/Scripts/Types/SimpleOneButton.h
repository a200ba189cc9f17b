#pragma once

#include "Module/Popup/Scripts/Types/PanelPopup.h"

namespace Brelo::Module::Popup {
inline namespace Scripts {
inline namespace Types {

// A notice or a question.
class SimpleOneButton : public PanelPopup {
public:
    void OnCreate() override;
    void ResetPadding() override;
};

}  // namespace Types
}  // namespace Scripts
}  // namespace Brelo::Module::Popup
