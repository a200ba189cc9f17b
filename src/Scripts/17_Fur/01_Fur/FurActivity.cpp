/*
 * Leads the rabbit's treatment from the collar through the ointment to the pads, then moves on to
 * the hotel. The other objects call in as their steps finish, and the activity answers with the
 * zoom, the voice and the next tool.
 */
#include "Scripts/17_Fur/01_Fur/FurActivity.h"

#include "Scripts/17_Fur/FurMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

namespace {
constexpr float kZoomSeconds = 1, kZoomScale = 1.3f, kAboveRabbit = 2;
constexpr Vec2 kZoomAt{0.5f, 0.67f};
}  // namespace

REGISTER_COMPONENT(FurActivity);

void FurActivity::Describe(Fields<FurActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(supportHand, rabbit, zoomBack);
    SCENE_METHODS(StartSpreadGel, StartAttachPad, EndPad);
}

Routine FurActivity::COpening() {
    PlaySound("bgm_fur_01");
    // The hand and the rabbit receive this activity before the hand comes in; the rabbit reports
    // back through it once the collar is on.
    supportHand->Init(this);
    rabbit->Init(this);
    co_await Seconds(1);
    PlaySound("narr_vet_42");
    supportHand->In();
}

Routine FurActivity::CStartSpreadGel() {
    co_await Seconds(1);
    // Runs together with the scaling below; only the latter is awaited, as both last one second.
    Tweens::Move(zoomBack, kZoomAt, kZoomSeconds);
    co_await Tweens::Scale(zoomBack, kZoomScale, kZoomSeconds);
    supportHand->ChangeTool();
    PlaySound("narr_vet_15_rabbit");
    co_await supportHand->In();
}

Routine FurActivity::CEndPad() {
    Tweens::Move(zoomBack, {}, kZoomSeconds);
    co_await Tweens::Scale(zoomBack, 1, kZoomSeconds);
    PlaySound("fur_3_particle");
    SpawnParticle(kPadsDone, rabbit->Position() + Vec2(0, kAboveRabbit));
    co_await Seconds(3);
    FurMasterScene::instance->MoveToActivityScene(FurMasterScene::kHotel);
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
