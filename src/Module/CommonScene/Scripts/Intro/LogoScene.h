#pragma once

#include "Module/Native/NativeEvent.h"

namespace Brelo::Module::CommonScene {

// Waits while the platform plays the maker's intro video.
class LogoScene : public Component {
public:
    static void Describe(Fields<LogoScene>& fields);
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnIntroVideoFinish();

    std::string nextScene;

private:
    Ref<Native::NativeEvent> _platform;
};

}  // namespace Brelo::Module::CommonScene
