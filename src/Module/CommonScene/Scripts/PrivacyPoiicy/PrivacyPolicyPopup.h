/*
 * Declares a consent popup: Open takes the addresses of the two pages and the action to run on
 * agreement, and the state of the toggles is kept as a count. The appearing routine is started by
 * the first frame and not by Open.
 */
#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::CommonScene {

// Two boxes to tick, each with its page to read, and a button that works once both are ticked.
class PrivacyPolicyPopup : public Component {
public:
    static constexpr float FORM_WIDTH_MIN = 660;
    static constexpr float TEXT_PADDING = 94;
    static constexpr float FORM_PADDING = 47;

    static void Describe(Fields<PrivacyPolicyPopup>& fields);
    void OnFirstFrame() override { StartRoutine(CAppear()); }
    void OnUpdate() override;

    void Open(std::string serviceUrl, std::string privacyUrl, Action onConfirm);
    void OnValueChangeToggle(bool isOn);
    void OnButtonOk();

    Ref<Toggle> service, policy;
    Ref<Button> serviceRead, policyRead, btnOk;
    Ref<Text> okText;
    Ref<CanvasGroup> canvasGroup;
    bool isUpdateRefresh = true;
    Ref<RectTransform> bg, serviceForm, serviceText, privacyForm, privacyText;
    // Channels run from 0 to 1, so 73 becomes about 0.286; the f suffix matters, as 73 / 255 in
    // integers would be 0.
    Color activeTextColor{73 / 255.0f, 42 / 255.0f, 21 / 255.0f};
    Color inactiveTextColor{129 / 255.0f, 129 / 255.0f, 129 / 255.0f};

private:
    Routine CAppear();
    void AllowOk(bool allowed);

    std::string _serviceUrl, _privacyUrl;
    int _toggleOnCount = 0;
    Action _onConfirm;
};

}  // namespace Brelo::Module::CommonScene
