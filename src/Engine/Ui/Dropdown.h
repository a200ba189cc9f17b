#pragma once

#include "Engine/Ui/Control.h"
#include "Engine/Ui/Text.h"

namespace Engine {

// Shows the chosen option in its caption; a click opens the list, with rows as large as itself.
class Dropdown final : public Control {
public:
    static void Describe(Fields<Dropdown>& fields);

    const std::vector<std::string>& Options() const { return _options; }
    // Chooses the first, without raising onValueChanged.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int value);

    void OnLoaded() override { ShowCaption(); }
    void OnDisable() override { Close(); }
    void OnPointerClick(const PointerEvent&) override;

    Ref<Text> captionText;
    Event<int> onValueChanged;

private:
    void ShowCaption();
    void Open();
    void AddRow(GameObject& rows, int index);
    void Close();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<GameObject> _list;
};

}  // namespace Engine
