/*
 * Enters each sprite mask in the roster as it is constructed, and keeps the flag for its custom
 * sorting range in step with the range's two ends.
 */
#include "Engine/Graphics/SpriteMask.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/Roster.h"

namespace Engine {

REGISTER_COMPONENT(SpriteMask);

void SpriteMask::Describe(Fields<SpriteMask>& fields) {
    fields.Optional("sprite", &SpriteMask::sprite)
        .Optional("alphaCutoff", &SpriteMask::alphaCutoff)
        .Optional("isCustomRangeActive", &SpriteMask::isCustomRangeActive)
        .Optional("backSortingOrder", &SpriteMask::backSortingOrder)
        .Optional("frontSortingOrder", &SpriteMask::frontSortingOrder);
}

SpriteMask::SpriteMask() { Roster<SpriteMask>::Join(*this); }

void SpriteMask::OnLoaded() {
    // Ends that differ, such as 0 and 5, switch the range on; equal ends leave the flag as it was.
    if (backSortingOrder != frontSortingOrder) isCustomRangeActive = true;
}

void SpriteMask::SetRange(int back, int front) {
    // Set even when both ends are equal, unlike in OnLoaded.
    isCustomRangeActive = true;
    backSortingOrder = back;
    frontSortingOrder = front;
}

}  // namespace Engine
