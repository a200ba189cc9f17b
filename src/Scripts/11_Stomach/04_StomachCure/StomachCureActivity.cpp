/*
 * Runs the cleaning in order. The opening readies the stains; the suction hose calls EndSuction
 * after its last thing, which brings the water hose; the water hose starts CEndStomach after its
 * last stain. That closing plays the pill's cutscene, lowers the camera on its cue and moves to
 * the intestine.
 */
#include "Scripts/11_Stomach/04_StomachCure/StomachCureActivity.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure {

REGISTER_COMPONENT(StomachCureActivity);

void StomachCureActivity::Describe(Fields<StomachCureActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(backGround, suctionHose, waterHose, stains, pillSkelAnim, bellyPieces);
    SCENE_METHODS(EndStomach);
}

void StomachCureActivity::Dress() {
    for (const Ref<SpriteRenderer>& piece : bellyPieces) {
        std::string name = piece->Object().name;
        // The last character tells the quarter and isn't part of the sprite's name: an object
        // "top1" asks for "belly_top_{0}_{1}", filled in for the patient. The name must therefore
        // not be empty.
        name.pop_back();
        UISetter::SetSprite(piece, activityAtlas, ForPatient("belly_" + name + "_{0}_{1}"));
    }
}

Routine StomachCureActivity::COpening() {
    PlaySound("narr_vet_34");
    for (const Ref<Scratch>& stain : stains) {
        stain->SketchInit();
        stain->SketchStart();
    }
    co_return;
}

void StomachCureActivity::ShakeBack() { Tweens::Shake(backGround, {0.1f, 0}, 1, 10, 90); }

void StomachCureActivity::EndSuction() {
    waterHose->SetActive(true);
    waterHose->HoseIn();
}

Routine StomachCureActivity::CEndStomach() {
    constexpr float kCameraDown = -1.65f;
    SpawnParticle(kClean, {});
    PlaySound("stomach_3_particle");
    co_await Seconds(3);
    pillSkelAnim->SetActive(true);
    PlaySound("stomach_3_warrior_appear");
    // Cleared before the cutscene starts, so that its cue can't be lost.
    _bCameraCue = false;
    // The cutscene must contain an event named "camera"; without it the loop below would never
    // end.
    pillSkelAnim->Play("cutscene").OnEvent({this, [this](const std::string& name) {
                                                if (name == "camera") _bCameraCue = true;
                                            }});
    while (!_bCameraCue) co_await NextFrame();
    co_await Tweens::MoveY(StomachMasterScene::instance->mainCam, kCameraDown, 0.75f);
    StomachMasterScene::instance->MoveToActivityScene(StomachMasterScene::kIntestine);
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure
