/*
 * Describes what graphics have in common and finds their rectangle.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Content/Fields.h"

namespace Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Optional("color", &Graphic::color)
        .Optional("raycastTarget", &Graphic::raycastTarget)
        .Optional("material", &Graphic::material);
}

// Keeps the transform after the first lookup, and looks again if the reference is null.
RectTransform& Graphic::RectTr() const {
    if (!_rect) _rect = RectTransform::Of(this);
    return *_rect;
}

}  // namespace Engine
