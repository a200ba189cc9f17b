/*
 * Declares the drag hint, which adds a fade-out time and a stage to the shared drag settings.
 */
#pragma once

#include "Module/HandsGuide/Scripts/HandsGuideDragBase.h"

namespace Brelo::Module::HandsGuide::Scripts {

// Drag from here to there.
class HandsGuideDrag : public HandsGuideDragBase {
public:
    static void Describe(Fields<HandsGuideDrag>& fields);

    float fadeOutDuration = 0.3f;

private:
    // Stages advance in this order within a cycle, and each loop starts again from Ready.
    enum class Stage { Ready, Reaching, Pressing, Arrived };

    Routine CPlayAuto() override;
    void PlayOnce() override;
    Tween Cycle(float pause, bool withClip);

    Stage _stage = Stage::Ready;
};

}  // namespace Brelo::Module::HandsGuide::Scripts
