/*
 * Runs the closing scene as two routines: one brings in the bin and hands the pads over to the
 * child, the other clears the bin away and lets the rabbit celebrate. The rabbit calls EndPad when
 * the last pad is binned, which starts the second routine.
 */
#include "Scripts/17_Fur/03_RemoveFurPad/RemoveFurPadActivity.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_03_RemoveFurPad {

namespace {
constexpr float kZoomSeconds = 0.5f;
}  // namespace

REGISTER_COMPONENT(RemoveFurPadActivity);

void RemoveFurPadActivity::Describe(Fields<RemoveFurPadActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(trashBox, padRabbit, zoomBack);
    SCENE_METHODS(EndPad);
}

Routine RemoveFurPadActivity::COpening() {
    constexpr Vec2 kZoomAt{1.12f, 0.67f};
    constexpr float kZoomScale = 1.3f;
    PlaySound("bgm_fur_03");
    padRabbit->Init(this);
    co_await Seconds(1);
    // The move is not awaited; it lasts as long as the scale, so awaiting the scale covers both.
    Tweens::Move(zoomBack, kZoomAt, kZoomSeconds);
    co_await Tweens::Scale(zoomBack, kZoomScale, kZoomSeconds);
    co_await trashBox->BoxIn();
    padRabbit->ActiveRemainPad();
    // Replaces the delayed hand that ActiveRemainPad has just started, so the first hint shows at
    // once instead of after four seconds.
    padRabbit->PlayHandGuide(false);
}

Routine RemoveFurPadActivity::CEndPad() {
    co_await trashBox->BoxOut();
    Tweens::Move(zoomBack, {}, kZoomSeconds);
    co_await Tweens::Scale(zoomBack, 1, kZoomSeconds);
    padRabbit->EndPad();
    co_await Seconds(2);
    UISetter::OnMoveToScene(GameData::Ending);
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_03_RemoveFurPad
