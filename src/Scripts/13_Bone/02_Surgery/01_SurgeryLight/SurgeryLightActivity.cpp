/*
 * Opens an operation: the doctor rises from below, talks and sinks again, and then the lamp switch
 * comes in. EndLighting, callable from scene data, announces the end of the step and zooms in on
 * the patient.
 */
#include "Scripts/13_Bone/02_Surgery/01_SurgeryLight/SurgeryLightActivity.h"

#include "Scripts/13_Bone/02_Surgery/TheatreZoom.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_01_SurgeryLight {

REGISTER_COMPONENT(SurgeryLightActivity);

void SurgeryLightActivity::Describe(Fields<SurgeryLightActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(surgeryPomu, surgeryAnimal, lightButton, zoomObject);
    OPTIONAL_FIELDS(endActivity, gameKind, narrSoundKey, paceSoundKey);
    SCENE_METHODS(EndLighting);
}

void SurgeryLightActivity::OnCreate() {
    ActivityBase::OnCreate();
    surgeryPomu->Object().SetY(HostParkedY());
}

void SurgeryLightActivity::Dress() { GameData::Instance().InitializeSurgeryAnimalSkeletonAnimation(surgeryAnimal); }

Routine SurgeryLightActivity::COpening() {
    // Pomu comes in a second after the room shows.
    ExpectPagesBelow(surgeryPomu->Object());
    PlaySound(paceSoundKey);
    Dress();
    // An empty gameKind gives plain "idle_01"; a gameKind of "abc" gives "abc/idle_01".
    surgeryAnimal->Loop(gameKind.empty() ? _idle01 : fmt::format(_gameAnimNameBase, gameKind, _idle01));
    co_await Seconds(1);
    co_await Tweens::MoveY(surgeryPomu, -5.46f, 0.5f).SetEase(Ease::OutBack);
    // Without narration the talk animation plays once and its own length sets the wait. With
    // narration it loops, and the sound decides when the doctor leaves.
    if (narrSoundKey.empty()) {
        _track = surgeryPomu->Play(_talk);
        co_await _track;
    } else {
        _track = surgeryPomu->Loop(_talk);
        co_await PlaySoundAndWait(narrSoundKey);
    }
    co_await Tweens::MoveY(surgeryPomu, HostParkedY(), 0.5f).SetEase(Ease::InBack);
    lightButton->InScene();
}

Routine SurgeryLightActivity::CEndLighting() {
    co_await Seconds(0.5f);
    // Listeners are told before the zoom, so what they start can overlap its 1.3 seconds.
    endActivity();
    co_await ZoomTo(zoomObject, kOnFace, 1.3f);
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_01_SurgeryLight
