#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Localize {

// Gives the text beside it the pack's words for a key, and the language's font.
class LocalizeSetupText : public Component {
public:
    static void Describe(Fields<LocalizeSetupText>& fields);
    void OnCreate() override;

    std::string key;
};

}  // namespace Brelo::Module::Localize
