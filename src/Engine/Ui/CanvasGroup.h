#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// Fades everything on and below its object, and can let pointers through it.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float alpha = 1;
    bool blocksRaycasts = true;
};

}  // namespace Engine
