#pragma once

#include "Engine/Ui/Text.h"
#include "Module/ScreenEffect/Scripts/Effect/LoadingSprite.h"

namespace Brelo::Module::ScreenEffect {

// The loading picture with a text whose dots grow, and never a background.
class LoadingSpriteNoBG : public LoadingSprite {
public:
    static void Describe(Fields<LoadingSpriteNoBG>& fields);
    void OnCreate() override;

    Ref<Text> loadingText;
    std::vector<std::string> animationStrings{"Now Loading", "Now Loading.", "Now Loading..", "Now Loading..."};

private:
    void SetBackground(Color) override {}
    void ShowNextFrame() override;

    size_t _curTextIndex = 0;
};

}  // namespace Brelo::Module::ScreenEffect
