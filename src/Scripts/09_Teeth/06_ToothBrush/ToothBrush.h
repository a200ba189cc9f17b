#pragma once

#include "Scripts/09_Teeth/TouchedThing.h"
#include "Scripts/Common/Scratch.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_06_ToothBrush {

// The electric toothbrush. The tube squeezes paste onto it, and it brushes the film off the teeth, upside down over
// the lower jaw.
class ToothBrush : public GrabObjectBase {
public:
    using EBrushSide = EJaw;

    static void Describe(Fields<ToothBrush>& fields);
    void OnCreate() override;
    void OnUpdate() override;
    void OnPress() override;
    void OnRelease() override;

    Routine CToothpasteEvent();
    void InitTooth() { StartRoutine(CToothpasteEvent()); }
    void CompleteCleanTeeth();

    Ref<SkeletonAnimation> brushSkelAnim;
    Ref<Renderer> brushMr;
    Ref<Scratch> dirtyTeethScratch;
    Ref<SkeletonAnimation> toothPasteSkelAnim;
    Ref<GameObject> pasteGel;
    Ref<LoopParticleOnOff> tailParticle;
    TrackEntry track;
    Vec2 toothPasteTargetPos;
    EBrushSide brushSide = EBrushSide::Up;

    static constexpr float kParkMargin = 4;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_06_ToothBrush
