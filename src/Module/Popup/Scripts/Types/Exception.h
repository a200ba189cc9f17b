#pragma once

#include "Module/Popup/Scripts/Types/IconPopup.h"

namespace Brelo::Module::Popup {

// Something has gone wrong: no connection, no service, no language pack.
class Exception : public IconPopup {
public:
    void ResetPadding() override;
};

}  // namespace Brelo::Module::Popup
