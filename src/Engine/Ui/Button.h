/*
 * Adds a click event to what the plain controls share.
 */
#pragma once

#include "Engine/Ui/Control.h"

namespace Engine {

class Button final : public Control {
public:
    static void Describe(Fields<Button>& fields);
    void OnPointerClick(const PointerEvent&) override;

    Event<> onClick;
};

}  // namespace Engine
