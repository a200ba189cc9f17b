/*
 * Moves a box collider's object to one of nine anchor points of the visible area, shifted by an
 * offset. Enabling, a change of resolution or, with updateAnchor set, each update starts a routine
 * that places it.
 */
#include "Module/Resolution/SpriteAdjustment.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Resolution {

REGISTER_COMPONENT(SpriteAdjustment);

void SpriteAdjustment::Describe(Fields<SpriteAdjustment>& fields) {
    fields.Required("collider", &SpriteAdjustment::collider)
        .Optional("preset", &SpriteAdjustment::_ePreset)
        .Optional("offset", &SpriteAdjustment::offset)
        .Optional("updateAnchor", &SpriteAdjustment::updateAnchor);
}

void SpriteAdjustment::OnCreate() {
    ResolutionManager::Instance().OnChangedResolution.Add(this, &SpriteAdjustment::UpdateAnchor);
}

void SpriteAdjustment::OnUpdate() {
    if (updateAnchor) UpdateAnchor();
}

void SpriteAdjustment::UpdateAnchor() {
    if (Object().IsActive()) StartRoutine(CPin());
}

Routine SpriteAdjustment::CPin() {
    co_await EndOfFrame();
    const int preset = static_cast<int>(_ePreset);
    // Column and row of the preset as signs: TopLeft, 0, gives (-1, 1) and BottomRight, 8, gives
    // (1, -1), so the order of EPreset matters.
    const Vec2 side(preset % 3 - 1, 1 - preset / 3);
    collider->SetPosition(side * (ResolutionManager::Instance().GameRealSize() - collider->size / 2.0f) + offset);
    collider->Object().SetZ(0);
}

}  // namespace Brelo::Module::Resolution
