#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// Cuts what is below its object to the object's rectangle, for the eye and for pointers.
class Mask final : public Component {
public:
    static void Describe(Fields<Mask>& fields);
    void OnLoaded() override;

    // Cuts the picture to the shape of the object's graphic instead.
    bool useShape = false;
    bool showGraphic = true;
};

}  // namespace Engine
