#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Localize {

// A proof sheet: fills the text beside it with every built-in and pack text of one language, whatever the device's.
class LanguageSheet : public Component {
public:
    static void Describe(Fields<LanguageSheet>& fields);
    void OnCreate() override;

    std::string pack;
};

}  // namespace Brelo::Module::Localize
