#pragma once

#include <string>

namespace Brelo::Module::Core {

// A local notification, as the platform is given it.
struct PushData {
    std::string SaveToJson() const;

    std::string key;
    std::string title;
    std::string contents;
    float duration = 0;
    float renewTime = 0;
    bool isTest = false;
};

}  // namespace Brelo::Module::Core
