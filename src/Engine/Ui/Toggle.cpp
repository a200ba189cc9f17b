/*
 * Keeps a checkmark graphic enabled in step with a stored flag, which a click flips while the
 * control is interactable.
 */
#include "Engine/Ui/Toggle.h"

#include "Engine/Content/Fields.h"

namespace Engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Control>()
        .Required("checkmark", &Toggle::checkmark)
        .Optional("isOn", &Toggle::_isOn)
        .Optional("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::OnLoaded() { checkmark->SetEnabled(_isOn); }

void Toggle::SetOn(bool on) {
    // The flag is stored before the event is raised, so a handler that reads IsOn sees the new
    // state.
    if (std::exchange(_isOn, on) == on) return;
    checkmark->SetEnabled(on);
    onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Interactable()) SetOn(!_isOn);
}

}  // namespace Engine
