/*
 * Fits the box to the visible area again on each update, so it follows a change of screen size or
 * padding.
 */
#include "Module/StickerBook/Scripts/FlexibleAttachArea.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/Prelude.h"

namespace Brelo::Module::StickerBook {

REGISTER_COMPONENT(FlexibleAttachArea);

void FlexibleAttachArea::Describe(Fields<FlexibleAttachArea>& fields) {
    fields.Optional("paddingLeft", &FlexibleAttachArea::paddingLeft)
        .Optional("paddingRight", &FlexibleAttachArea::paddingRight)
        .Optional("paddingUp", &FlexibleAttachArea::paddingUp)
        .Optional("paddingDown", &FlexibleAttachArea::paddingDown);
}

void FlexibleAttachArea::OnUpdate() {
    _area->size = 2.0f * ::Scripts::Common::RealSize() - Vec2(paddingLeft + paddingRight, paddingUp + paddingDown);
    // Moves the centre by half the difference: a left padding of 2 alone makes the box 2 narrower
    // and shifts it right by 1, leaving the right edge in place.
    _area->offset = Vec2(paddingLeft - paddingRight, paddingDown - paddingUp) / 2.0f;
}

}  // namespace Brelo::Module::StickerBook
