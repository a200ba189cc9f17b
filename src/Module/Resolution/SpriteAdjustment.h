#pragma once

#include "Engine/Physics/BoxCollider.h"
#include "Module/Resolution/ResolutionManager.h"

namespace Brelo::Module::Resolution {

// Pins a box to an edge or a corner of the visible area.
class SpriteAdjustment : public Component {
public:
    enum class EPreset {
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight,
    };

    static void Describe(Fields<SpriteAdjustment>& fields);
    void OnCreate() override;
    // The screen may have changed while the object was off, or before it was made.
    void OnEnable() override { UpdateAnchor(); }
    void OnUpdate() override;

    // At the end of the frame, by when the new size has been stored.
    void UpdateAnchor();

    Ref<BoxCollider> collider;
    Vec2 offset;
    bool updateAnchor = false;

private:
    Routine CPin();

    EPreset _ePreset = EPreset::MiddleCenter;
};

}  // namespace Brelo::Module::Resolution
