#pragma once

#include "Engine/Ui/Control.h"

namespace Engine {

class Toggle final : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return _isOn; }
    // Raises onValueChanged when it changes.
    void SetOn(bool on);

    void OnLoaded() override;
    void OnPointerClick(const PointerEvent&) override;

    // Shown while it is on.
    Ref<Graphic> checkmark;
    Event<bool> onValueChanged;

private:
    bool _isOn = false;
};

}  // namespace Engine
