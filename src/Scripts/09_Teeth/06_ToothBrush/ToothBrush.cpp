/*
 * Brings in the paste tube, then lets the brush clean the dirty film while it is held.
 * CToothpasteEvent keeps touch off until the paste is on and the tube has left. Pressing and
 * releasing open and close the Scratch for painting, and its completion event calls
 * CompleteCleanTeeth, which sends the brush out and starts the activity's ending.
 */
#include "Scripts/09_Teeth/06_ToothBrush/ToothBrush.h"

#include "Scripts/09_Teeth/TeethActivity.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_06_ToothBrush {

REGISTER_COMPONENT(ToothBrush);

void ToothBrush::Describe(Fields<ToothBrush>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(brushSkelAnim, dirtyTeethScratch, toothPasteSkelAnim, pasteGel, tailParticle);
}

void ToothBrush::OnCreate() {
    GrabObjectBase::OnCreate();
    brushMr = brushSkelAnim;
    RefreshGrabInput(brushMr);
    dirtyTeethScratch->onPaintComplete.Add(this, &ToothBrush::CompleteCleanTeeth);
    GameObject& tube = toothPasteSkelAnim->Object();
    // The tube's placed position is kept as its target before it is parked beyond the right edge,
    // since parking overwrites it.
    toothPasteTargetPos = tube.Position();
    tube.SetPosition({RealSize().x + kParkMargin, toothPasteTargetPos.y});
}

Routine ToothBrush::CToothpasteEvent() {
    SetActiveTouch(false);
    GameObject& tube = toothPasteSkelAnim->Object();
    tube.SetActive(true);
    co_await Tweens::MoveX(tube, toothPasteTargetPos.x, 0.5f).SetEase(Ease::OutBack);
    co_await Seconds(0.5f);
    PlaySound("tooth_8_tube");
    track = toothPasteSkelAnim->Play("push");
    pasteGel->SetActive(true);
    UISetter::ReleaseScaleEvent(pasteGel, "", 1, 0.1f, 0.5f);
    co_await track;
    co_await Tweens::MoveX(tube, RealSize().x + kParkMargin, 0.5f).SetEase(Ease::InBack);
    SetActiveTouch(true);
    PlayGuide();
}

void ToothBrush::OnUpdate() {
    if (!grabInput->IsClicked) return;
    // JawAt splits at height 0.5: at y 0.6 the scale is (1, 1), at exactly 0.5 it is already (1,
    // -1), both times kHeldScale. defaultScale keeps the flip without that factor.
    const EBrushSide side = JawAt(Position());
    if (side == brushSide) return;
    brushSide = side;
    const Vec2 normal = side == EBrushSide::Up ? Vec2(1, 1) : Vec2(1, -1);
    SetLocalScale(normal * kHeldScale);
    defaultScale = normal;
}

void ToothBrush::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(0, {this, [this] {
                            LeaveHand();
                            pasteGel->SetActive(false);
                        }});
    tailParticle->On();
    PlaySound("tooth_8_brush_elec");
    PlaySound("tooth_8_brush_bubble");
    brushSkelAnim->Loop("on");
    dirtyTeethScratch->isTouchReady = true;
    PauseGuide();
}

void ToothBrush::OnRelease() {
    GrabObjectBase::OnRelease();
    tailParticle->Off();
    StopSound("tooth_8_brush_elec");
    StopSound("tooth_8_brush_bubble");
    brushSkelAnim->Loop("idle_02");
    dirtyTeethScratch->isTouchReady = false;
    ResetGuide();
}

void ToothBrush::CompleteCleanTeeth() {
    ObjectOut(kRight, {this, [] {
                           // The closing routine is started on the activity, not on the brush that
                           // has just gone out.
                           const Ref<TeethActivity> activity = CurrentActivity<TeethActivity>();
                           activity->StartRoutine(activity->CEndTeeth());
                       }});
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_06_ToothBrush
