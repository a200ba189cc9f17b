#pragma once

#include "Module/Core/Scripts/CustomUIButton.h"

namespace Brelo::Module::Core {

// Lets the back key complete the button beside it, while that is the last back button to have been switched on.
class BackKey : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Ref<CustomUIButton> _backButton;
};

}  // namespace Brelo::Module::Core
