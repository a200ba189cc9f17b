/*
 * Pointer hooks, enabling and SetInteractable all end in SetPressed, which tints the target
 * graphic.
 */
#include "Engine/Ui/Control.h"

#include "Engine/Content/Fields.h"

namespace Engine {

void Control::Describe(Fields<Control>& fields) {
    fields.Optional("interactable", &Control::_interactable)
        .Optional("targetGraphic", &Control::targetGraphic)
        .Optional("pressedColor", &Control::pressedColor)
        .Optional("disabledColor", &Control::disabledColor);
}

void Control::OnEnable() { SetPressed(false); }

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Refreshes the tint, and also ends the shade of a press still under way.
    SetPressed(false);
}

void Control::SetPressed(bool pressed) {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    // Being switched off wins over being pressed, so a press on a disabled control keeps
    // disabledColor.
    if (targetGraphic) targetGraphic->tint = !_interactable ? disabledColor : pressed ? pressedColor : kWhite;
}

}  // namespace Engine
