#pragma once

#include "Engine/Ui/Text.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::CommonScene::MoreApp {

// A debugging aid: logs how wide its object's text would like to be.
class TextEllipsis : public Component {
public:
    void OnFirstFrame() override { textUI = GetComponent<Text>(); }
    void OnUpdate() override;

    Ref<Text> textUI;
};

}  // namespace Brelo::Module::CommonScene::MoreApp
