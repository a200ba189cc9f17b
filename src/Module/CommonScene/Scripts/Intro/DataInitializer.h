#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::CommonScene {

// Sets what holds for the whole run, the first time that one is created.
class DataInitializer : public Component {
public:
    void OnCreate() override;
};

}  // namespace Brelo::Module::CommonScene
