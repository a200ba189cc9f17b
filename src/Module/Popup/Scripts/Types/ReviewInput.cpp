/*
 * Takes a typed review and lets the confirm button work only while the text is not blank. Each
 * update reads the field, refreshes the length counter and switches the button if its state no
 * longer fits. Separately, the field's change listener holds back surplus line breaks.
 */
#include "Module/Popup/Scripts/Types/ReviewInput.h"

#include "Engine/Content/Fields.h"
#include "Engine/Text/Utf8.h"
#include "Module/Popup/Scripts/Utils/Define.h"
#include "Module/Popup/Scripts/Utils/Margins.h"

namespace Brelo::Module::Popup {

REGISTER_COMPONENT(ReviewInput);

void ReviewInput::Describe(Fields<ReviewInput>& fields) {
    fields.Base<PanelPopup>()
        .Required("buttonImage", &ReviewInput::buttonImage)
        .Required("textLimitText", &ReviewInput::textLimitText)
        .Required("placeholderText", &ReviewInput::placeholderText)
        .Required("activeButtonSprite", &ReviewInput::activeButtonSprite)
        .Required("inactiveButtonSprite", &ReviewInput::inactiveButtonSprite)
        .Required("contentsInput", &ReviewInput::contentsInput);
}

void ReviewInput::OnCreate() {
    PopupBase::OnCreate();
    ResetPadding();
    contentsInput->onValueChanged.Add(this, &ReviewInput::OnInputTextChanged);
    // Added here, so that it runs before the callers' listeners.
    confirmButton->onComplete.Add(this, [this] { inputedText = contentsInput->GetText(); });
}

void ReviewInput::OnFirstFrame() {
    PopupBase::OnFirstFrame();
    // Sets flag, text colour and sprite together at the start, because OnUpdate repaints the
    // button only when the flag differs from what the text calls for.
    SetTouchableSendButton(false);
}

void ReviewInput::OnUpdate() {
    PopupBase::OnUpdate();
    const std::string& typed = contentsInput->GetText();
    textLimitText->SetText(fmt::format("{}/{}", Utf8::Length(typed), LIMITED_INPUT_TEXT_LEN));
    const bool hasWords = !Utf8::IsBlank(typed);
    // Compares first, so the colours and sprite are set on a change and not in each frame.
    if (hasWords != confirmButton->Interactouble) SetTouchableSendButton(hasWords);
}

void ReviewInput::ResetPadding() {
    constexpr float kBesideField = 60;
    constexpr float kAboveField = 20;
    RectTransform& field = RectTransform::Of(contentsInput);
    RectTransform& title = titleText->RectTr();
    // The panel's width follows the input field and not the title, so WidthRoundTitle is not used
    // here.
    FitPanel(field.Width() + 2 * kBesideField, field.Height());
    title.SetAnchoredY(-Margins::kTop);
    field.SetAnchoredY(-Margins::kTop - title.Height() - kAboveField);
}

void ReviewInput::SetTouchableSendButton(bool enable) {
    confirmButton->Interactouble = enable;
    confirmText->color = enable ? Define::ACTIVE_TEXT_COLOR : Define::INACTIVE_TEXT_COLOR;
    buttonImage->sprite = enable ? activeButtonSprite : inactiveButtonSprite;
}

void ReviewInput::OnInputTextChanged(const std::string& value) {
    // n line breaks make n + 1 lines, so four breaks pass and a fifth is refused. The whole change
    // is then dropped, a paste included, and the last accepted text comes back. Should SetText
    // raise onValueChanged again, that text passes the test and is merely stored once more.
    if (std::ranges::count(value, '\n') + 1 > FORCE_NEWLINE_LIMIT) {
        contentsInput->SetText(_prevInputFieldValue);
    } else {
        _prevInputFieldValue = value;
    }
}

}  // namespace Brelo::Module::Popup
