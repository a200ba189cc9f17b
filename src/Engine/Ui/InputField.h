#pragma once

#include "Engine/Ui/Control.h"
#include "Engine/Ui/Text.h"

namespace Engine {

// Takes what is typed from a press on it until a press elsewhere.
class InputField final : public Control {
public:
    static void Describe(Fields<InputField>& fields);

    InputField() { pressedColor = kWhite; }

    const std::string& GetText() const { return _text; }
    // Cut to the limit; raises onValueChanged when it changes.
    void SetText(std::string text);
    bool HasFocus() const { return _caret; }

    void OnLoaded() override;
    void OnUpdate() override;
    void OnDisable() override { DropFocus(); }
    void OnPointerDown(const PointerEvent& event) override;

    Ref<Text> textComponent;
    // Shown while the text is empty.
    Ref<Graphic> placeholder;
    // In characters; 0 for none.
    int characterLimit = 0;
    bool multiline = false;
    Event<const std::string&> onValueChanged;

private:
    void Show();
    void ReadKeys();
    // Replaces that many characters from `first`, and leaves the cursor after the new ones.
    void Edit(int first, int count, std::string_view typed);
    void DropFocus();

    std::string _text;
    // In characters.
    int _cursor = 0;
    Ref<Graphic> _caret;
};

}  // namespace Engine
