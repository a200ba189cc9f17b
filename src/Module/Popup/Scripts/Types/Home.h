#pragma once

#include "Module/Popup/Scripts/Types/IconPopup.h"

namespace Brelo::Module::Popup {

// Pomu asks whether the player is sure.
class Home : public IconPopup {
public:
    static void Describe(Fields<Home>& fields);

    void OnCreate() override;
    void ResetPadding() override;
    void SetSubTitleText(const std::string& contents) override { subTitleText->SetText(contents); }

    Ref<Text> subTitleText;
    // Between the title and the subtitle.
    float textInterval = 0;
};

}  // namespace Brelo::Module::Popup
