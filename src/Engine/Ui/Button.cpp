/*
 * Passes a pointer click on to onClick, provided the control is interactable at that moment.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Content/Fields.h"

namespace Engine {

REGISTER_COMPONENT(Button);

void Button::Describe(Fields<Button>& fields) { fields.Base<Control>().Optional("onClick", &Button::onClick); }

void Button::OnPointerClick(const PointerEvent&) {
    if (Interactable()) onClick();
}

}  // namespace Engine
