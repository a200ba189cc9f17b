/*
 * Adds a text field, a length counter and a button with two looks to the titled panel. The only
 * private state is the last accepted text.
 */
#pragma once

#include "Engine/Ui/InputField.h"
#include "Module/Popup/Scripts/Types/PanelPopup.h"

namespace Brelo::Module::Popup {

// A written review. It can be sent once it holds more than white space.
class ReviewInput : public PanelPopup {
public:
    static constexpr int LIMITED_INPUT_TEXT_LEN = 200;
    // Counts lines and not line breaks, so a text may hold four breaks.
    static constexpr int FORCE_NEWLINE_LIMIT = 5;

    static void Describe(Fields<ReviewInput>& fields);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void ResetPadding() override;

    void SetPlaceholderText(const std::string& contents) { placeholderText->SetText(contents); }
    void SetTouchableSendButton(bool enable);
    void OnInputTextChanged(const std::string& value);

    Ref<UiImage> buttonImage;
    Ref<Text> textLimitText;
    Ref<Text> placeholderText;
    Asset<Sprite> activeButtonSprite;
    Asset<Sprite> inactiveButtonSprite;
    Ref<InputField> contentsInput;

private:
    // What OnInputTextChanged restores when a change has too many lines. Empty until a first
    // change is accepted.
    std::string _prevInputFieldValue;
};

}  // namespace Brelo::Module::Popup
