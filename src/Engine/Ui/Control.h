#pragma once

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/PointerEvents.h"

namespace Engine {

// What the plain controls share: they can be switched off, and shade a graphic while pressed or off.
class Control : public Component, public PointerHandler {
public:
    static void Describe(Fields<Control>& fields);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void OnEnable() override;
    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }

    // The object's own graphic unless given.
    Ref<Graphic> targetGraphic;
    Color pressedColor{0.86f, 0.86f, 0.86f};
    Color disabledColor{0.8f, 0.8f, 0.8f, 0.6f};

private:
    void SetPressed(bool pressed);

    bool _interactable = true;
};

}  // namespace Engine
