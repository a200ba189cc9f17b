/*
 * Reads the mask's two options and gives its object a rectangle on loading if it has none.
 */
#include "Engine/Ui/Mask.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(Mask);

void Mask::Describe(Fields<Mask>& fields) {
    fields.Optional("useShape", &Mask::useShape).Optional("showGraphic", &Mask::showGraphic);
}

void Mask::OnLoaded() { RectTransform::Of(this); }

}  // namespace Engine
