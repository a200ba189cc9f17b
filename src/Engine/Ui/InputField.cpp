/*
 * Edits a UTF-8 text from the keyboard while the field has the focus, and keeps the shown text,
 * placeholder and caret in step with it. A press takes the focus, which one field in the world
 * holds at a time. OnUpdate then reads the keys, whose changes go through Edit and SetText, and
 * places the caret last. _cursor counts characters, not bytes, so it has to pass through
 * Utf8::Offset before the string is cut.
 */
#include "Engine/Ui/InputField.h"

#include "Engine/Content/Fields.h"
#include "Engine/Input/Input.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/UiImage.h"

namespace Engine {
namespace {

constexpr float kCaretWidth = 2;

struct Focus {
    Ref<InputField> field;
};

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Describe(Fields<InputField>& fields) {
    fields.Base<Control>()
        .Required("textComponent", &InputField::textComponent)
        .Optional("placeholder", &InputField::placeholder)
        .Optional("text", &InputField::_text)
        .Optional("characterLimit", &InputField::characterLimit)
        .Optional("multiline", &InputField::multiline);
}

void InputField::OnLoaded() {
    // Typed markup has to show as it is, so that places in the shown text match bytes in _text.
    textComponent->richText = false;
    Show();
}

void InputField::SetText(std::string text) {
    // Mending comes first, since the limit and the cursor below count characters.
    text = Utf8::Mended(text);
    if (!multiline) std::erase(text, '\n');
    if (characterLimit > 0) text.resize(Utf8::Offset(text, characterLimit));
    _cursor = std::min(_cursor, Utf8::Length(text));
    if (std::exchange(_text, text) == text) return;
    Show();
    // Hands over the local copy, so a listener that sets the text again does not change the
    // argument under the others.
    onValueChanged(text);
}

void InputField::Show() {
    textComponent->SetText(_text);
    if (placeholder) placeholder->SetEnabled(_text.empty());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!Interactable()) return;
    if (!HasFocus()) {
        // The new owner is entered before the old one lets go, so DropFocus sees that the entry is
        // no longer its own and leaves it. DropFocus also turns text input off, which is why it is
        // turned on only afterwards.
        if (InputField* other = std::exchange(World::Get<Focus>().field, this)) other->DropFocus();
        _caret = GameObject::Create("caret", &textComponent->Object()).AddComponent<UiImage>();
        // The caret lies in front of the text and would otherwise catch the pointer.
        _caret->raycastTarget = false;
        Input::SetTextWanted(true);
    }
    const Vec2 point = textComponent->LinesToLocal().Inverse() * textComponent->Object().ToLocal(event.world);
    // ByteAt gives a byte, and the length of the text before it gives the character: byte 3 in
    // "né" is cursor 2, as é takes two bytes.
    _cursor = Utf8::Length(std::string_view(_text).substr(0, textComponent->Lines().ByteAt(point)));
}

void InputField::DropFocus() {
    if (!HasFocus()) return;
    std::exchange(_caret, nullptr)->Object().Destroy();
    if (World::Get<Focus>().field == this) World::Get<Focus>().field = nullptr;
    Input::SetTextWanted(false);
}

void InputField::OnUpdate() {
    for (const Touch& touch : Input::Pointers()) {
        if (touch.phase != TouchPhase::Began || !HasFocus()) continue;
        const Graphic* hit = EventSystem::GraphicAt(touch.position);
        if (!hit || !hit->Object().IsUnder(Object())) DropFocus();
    }
    if (HasFocus()) ReadKeys();
    // Asked again because Enter, or a listener, may have dropped the focus in ReadKeys, and the
    // caret with it.
    if (!HasFocus()) return;

    const Rect line = textComponent->LinesToLocal() * textComponent->Lines().Caret(Utf8::Offset(_text, _cursor));
    _caret->RectTr().SetSize({kCaretWidth, line.Size().y});
    _caret->RectTr().Place();
    _caret->SetLocalPosition(line.Center());
    // Shown for the first 0.6 of each second, in unscaled time so that it blinks on when game time
    // is slowed or stopped.
    _caret->color = textComponent->color.WithAlpha(std::fmod(Time::UnscaledNow(), 1) < 0.6 ? 1 : 0);
}

void InputField::ReadKeys() {
    if (!Input::TypedText().empty()) Edit(_cursor, 0, Input::TypedText());
    if (Input::KeyTyped(Key::Backspace) && _cursor > 0) Edit(_cursor - 1, 1, "");
    if (Input::KeyTyped(Key::Delete)) Edit(_cursor, 1, "");
    if (Input::KeyTyped(Key::Enter)) multiline ? Edit(_cursor, 0, "\n") : DropFocus();
    if (Input::KeyTyped(Key::Home)) _cursor = 0;
    if (Input::KeyTyped(Key::End)) _cursor = Utf8::Length(_text);
    // The key tests count as 0 or 1, so Left and Right together cancel out.
    _cursor = std::clamp(_cursor + Input::KeyTyped(Key::Right) - Input::KeyTyped(Key::Left), 0, Utf8::Length(_text));
}

void InputField::Edit(int first, int count, std::string_view typed) {
    // The characters about to be replaced make room: with a limit of 10, a length of 9 and a count
    // of 1, two may come in.
    if (characterLimit > 0) typed = typed.substr(0, Utf8::Offset(typed, characterLimit - Utf8::Length(_text) + count));
    // Typing x at cursor 2 of "abcd" leaves the tail "cd"; the new length 5 less 2 puts the cursor
    // at 3, or back at 2 if the text was restored.
    const std::string tail = _text.substr(Utf8::Offset(_text, first + count));
    SetText(_text.substr(0, Utf8::Offset(_text, first)) + std::string(typed) + tail);
    // Counted from the end, since a listener may have refused the edit.
    _cursor = std::max(0, Utf8::Length(_text) - Utf8::Length(tail));
}

}  // namespace Engine
