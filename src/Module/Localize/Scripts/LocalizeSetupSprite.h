#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Localize {

// Gives the sprite renderer or image beside it a picture of the pack.
class LocalizeSetupSprite : public Component {
public:
    static void Describe(Fields<LocalizeSetupSprite>& fields);
    void OnCreate() override;

    std::string imgName;
};

}  // namespace Brelo::Module::Localize
