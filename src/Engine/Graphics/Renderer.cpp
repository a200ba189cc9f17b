/*
 * Enters each renderer in the roster as it is constructed, and decides by canvas first and then by
 * layer whether a camera shows it.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Roster.h"

namespace Engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Optional("sortingOrder", &Renderer::sortingOrder)
        .Optional("maskInteraction", &Renderer::maskInteraction)
        .Optional("material", &Renderer::material);
}

Renderer::Renderer() { Roster<Renderer>::Join(*this); }

bool Renderer::IsSeenBy(const Camera* camera) const {
    // Comes before the null test, so the overlay leaves it out too.
    if (drawnBy && Object().IsUnder(drawnBy->Object())) return false;
    return camera && camera->Sees(Object().layer);
}

}  // namespace Engine
