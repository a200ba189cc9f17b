/*
 * Prepares the crusted patient and leads the scene from step to step. After the sad opening and
 * the zoom, the helper hand comes in. The pad then reports the crusts it wiped off, and the end of
 * its throw calls for the microscope. Once the microscope's picture is lit it starts the closing
 * routine, which moves on to the next activity scene.
 */
#include "Scripts/10_Eye/01_EyeCleanPad/EyeCleanPadActivity.h"

#include "Scripts/10_Eye/EyeMasterScene.h"
#include "Scripts/10_Eye/EyeParticles.h"
#include "Scripts/Common/SpineReactCollider.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_01_EyeCleanPad {

REGISTER_COMPONENT(EyeCleanPadActivity);

void EyeCleanPadActivity::Describe(Fields<EyeCleanPadActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(zoomObject, eyeAnimalSkelAnim, supportHand, microScope, crustColliderPref, cleanPad);
}

void EyeCleanPadActivity::OnCreate() {
    ActivityBase::OnCreate();
    // Has to come before LayCrust, which looks up its bones in _cureAnimalSkelUtil.
    GameData::Instance().InitializeCureAnimalSkeletonAnimation(eyeAnimalSkelAnim, _cureAnimalSkelUtil);
    supportHand->Init(this);
    for (const char* mark : {"eyebooger_l", "eyebooger_r", "tearmark_l", "tearmark_r"})
        eyeAnimalSkelAnim->SetAttachment(mark, mark);
    LayCrust("eyebooger_l");
    LayCrust("eyebooger_r");
    eyeAnimalSkelAnim->Loop(fmt::format(kPoseFormat, "close"));
}

void EyeCleanPadActivity::LayCrust(const std::string& slot) {
    const Ref<BoneFollower> bone = GameData::FindCureAnimalBone(_cureAnimalSkelUtil, slot);
    const Ref<SpineReactCollider> crust =
        crustColliderPref.Instantiate(bone->Position(), bone).GetComponent<SpineReactCollider>();
    // The target is told which tool may rub it, that tool's collider, and the skeleton and slot it
    // stands for. The ending of the slot's name later tells the pad which eye to open.
    crust->targetGrabObject = cleanPad;
    crust->targetCollider = cleanPad->reactCollider2D;
    crust->targetSkelAnim = eyeAnimalSkelAnim;
    crust->slotName = slot;
}

Routine EyeCleanPadActivity::COpening() {
    PlaySound(ForPatient("eye_1_{0}_sad"));
    co_await Seconds(1);
    // Not awaited, so the move runs together with the scale below. Both take half a second, and
    // waiting for one is enough.
    Tweens::Move(zoomObject, kZoomPosition, 0.5f).SetEase(Ease::Linear);
    co_await Tweens::Scale(zoomObject, kZoomScale, 0.5f).SetEase(Ease::Linear);
    PlaySound("narr_vet_23");
    supportHand->In();
}

void EyeCleanPadActivity::SetPadAnimalSkelAnim(bool isLeft, bool cleanEnd) {
    // cleanEnd outranks isLeft: (false, true) gives "game03_eye/open", while (false, false) gives
    // "game03_eye/right_open".
    const char* pose = cleanEnd ? "open" : isLeft ? "left_open" : "right_open";
    eyeAnimalSkelAnim->Loop(fmt::format(kPoseFormat, pose));
}

void EyeCleanPadActivity::ReadyToMicroScope() {
    CommonUtil::DelayCallback(1, this, [this] { microScope->InScene(); });
}

Routine EyeCleanPadActivity::CEndEyeCleanPadActivity() {
    PlaySound("eye_2_particle");
    SpawnParticle(CleanPadParticle::kScopeOn, {});
    co_await Seconds(1.7f);
    // The camera closes in on the screen under the white of the change, and the close-up opens at the usual size.
    const Ref<Camera> camera = EyeMasterScene::instance->mainCam;
    // Read before the tween starts changing it. The camera belongs to the master scene, so without
    // the callback below the next activity would open at 3.1.
    const float size = camera->orthographicSize;
    Tweens::Value(camera, camera->orthographicSize, 3.1f, 0.5f);
    EyeMasterScene::instance->MoveToActivityScene(1, {camera, [camera, size] { camera->orthographicSize = size; }});
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_01_EyeCleanPad
