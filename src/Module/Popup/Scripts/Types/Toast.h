#pragma once

#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiImage.h"
#include "Module/Popup/Scripts/Utils/Define.h"

namespace Brelo::Module::Popup {

// A short message that fades out by itself: CreateToast().Build().Show("...").
class Toast : public Component {
public:
    void OnCreate() override;

    Toast& Build();
    void Show(const std::string& message, Action endCallback = {});
    void Show(const std::string& message, float duration, Action endCallback = {});
    // Waits that long, fades, calls the action and goes.
    void FadeOut(float duration, Action action);

    Toast& SetBackgroundColor(Color color);
    Toast& SetTextColor(Color color);
    Toast& SetFontSize(int size);
    Toast& SetDuration(float duration);
    Toast& SetFadeOutDuration(float duration);

private:
    Routine CFadeOut(float duration, Action action);

    Ref<UiImage> _background;
    Ref<Text> _msgText;
    float _showDuration = Define::TOAST_DURATION;
    float _fadeOutDuration = 1;
    bool _isInit = false;
};

}  // namespace Brelo::Module::Popup
