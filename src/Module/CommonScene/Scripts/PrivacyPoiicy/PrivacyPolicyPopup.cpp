/*
 * Asks for agreement to the terms and the privacy policy with two toggles. Open stores both
 * addresses and the callback, then shows the popup; CAppear connects the controls. Ok can be
 * pressed only while both toggles are on, and pressing it runs the callback.
 */
#include "Module/CommonScene/Scripts/PrivacyPoiicy/PrivacyPolicyPopup.h"

#include "Engine/Content/Fields.h"
#include "Module/CommonScene/Scripts/Util/Shell.h"

namespace Brelo::Module::CommonScene {

REGISTER_COMPONENT(PrivacyPolicyPopup);

void PrivacyPolicyPopup::Describe(Fields<PrivacyPolicyPopup>& fields) {
    REQUIRED_FIELDS(service, policy, serviceRead, policyRead, btnOk, okText, canvasGroup);
    REQUIRED_FIELDS(bg, serviceForm, serviceText, privacyForm, privacyText);
}

void PrivacyPolicyPopup::Open(std::string serviceUrl, std::string privacyUrl, Action onConfirm) {
    _serviceUrl = std::move(serviceUrl);
    _privacyUrl = std::move(privacyUrl);
    _onConfirm = std::move(onConfirm);
    // Last, so that whatever runs on activation finds the fields filled.
    SetActive(true);
}

// Unseen for a frame, until the texts have their widths.
Routine PrivacyPolicyPopup::CAppear() {
    canvasGroup->alpha = 0;
    co_await EndOfFrame();
    canvasGroup->alpha = 1;
    service->onValueChanged.Add(this, &PrivacyPolicyPopup::OnValueChangeToggle);
    policy->onValueChanged.Add(this, &PrivacyPolicyPopup::OnValueChangeToggle);
    serviceRead->onClick.Add(this, [this] { OpenPage(_serviceUrl); });
    policyRead->onClick.Add(this, [this] { OpenPage(_privacyUrl); });
    btnOk->onClick.Add(this, &PrivacyPolicyPopup::OnButtonOk);
    AllowOk(false);
}

void PrivacyPolicyPopup::AllowOk(bool allowed) {
    btnOk->SetInteractable(allowed);
    okText->color = allowed ? activeTextColor : inactiveTextColor;
}

void PrivacyPolicyPopup::OnValueChangeToggle(bool isOn) {
    // Counts changes, not states: from 0, two toggles switched on give 2 and allow Ok; switching
    // one off gives 1 and blocks it again.
    _toggleOnCount += isOn ? 1 : -1;
    AllowOk(_toggleOnCount == 2);
}

void PrivacyPolicyPopup::OnButtonOk() {
    AllowOk(false);
    // Taken out of the field before it runs, so a callback runs at most once for each Open.
    std::exchange(_onConfirm, {})();
}

void PrivacyPolicyPopup::OnUpdate() {
    if (!isUpdateRefresh) return;
    // The wider of the two texts sets the width for both forms, so they stay equal.
    const float width =
        std::max(serviceText->Width(), privacyText->Width()) + serviceText->AnchoredPosition().x + TEXT_PADDING;
    // At or below the minimum the forms keep the width they have.
    if (width > FORM_WIDTH_MIN) {
        serviceForm->SetWidth(width);
        privacyForm->SetWidth(width);
    }
    bg->SetWidth(serviceForm->Width() + 2 * FORM_PADDING);
}

}  // namespace Brelo::Module::CommonScene
