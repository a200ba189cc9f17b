#pragma once

#include "Engine/Ui/PointerEvents.h"
#include "Engine/Ui/Text.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Popup {

// A tap on a link of the text beside it opens the link's id as a web page.
class RichTextHyperLink : public Component, public PointerHandler {
public:
    void OnLoaded() override;
    void OnPointerClick(const PointerEvent& event) override;

    void SetMessage(const std::string& message) { _text->SetText(message); }

private:
    Ref<Text> _text;
};

}  // namespace Brelo::Module::Popup
