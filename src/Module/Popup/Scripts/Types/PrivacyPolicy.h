#pragma once

#include "Module/Popup/Scripts/Types/PanelPopup.h"

namespace Brelo::Module::Popup {

// The privacy notice, whose subtitle links to the terms and the privacy page. Its size is the template's.
class PrivacyPolicy : public PanelPopup {
public:
    static void Describe(Fields<PrivacyPolicy>& fields);

    void SetSubTitleText(const std::string& contents) override { subTitleText->SetText(contents); }

    Ref<Text> subTitleText;
};

}  // namespace Brelo::Module::Popup
