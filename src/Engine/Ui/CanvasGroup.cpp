/*
 * Registers the group with two optional fields, which the canvas reads while drawing and picking.
 */
#include "Engine/Ui/CanvasGroup.h"

#include "Engine/Content/Fields.h"

namespace Engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Optional("alpha", &CanvasGroup::alpha).Optional("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace Engine
