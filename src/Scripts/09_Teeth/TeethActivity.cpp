/*
 * Leads the patient through the dental steps by handing over from one tool to the next. COpening
 * opens the mouth and starts the breath step, and after that the tools and objects of a step call
 * the next public method when their work is done. A typical hand-over calls ChangeTool on the
 * support hand and then In, with narration or a pause around them. The steps share the support
 * hand, and the germ step also ties the gauge to the spawner, so that a full gauge ends both.
 */
#include "Scripts/09_Teeth/TeethActivity.h"

#include "Scripts/09_Teeth/01_Breath/SmellBreath.h"
#include "Scripts/09_Teeth/04_Infection/Infection.h"
#include "Scripts/09_Teeth/05_Virus/VirusSpawner.h"
#include "Scripts/09_Teeth/06_ToothBrush/ToothBrush.h"
#include "Scripts/09_Teeth/TeethMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth {

REGISTER_COMPONENT(TeethActivity);

void TeethActivity::Describe(Fields<TeethActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(zoomObject, animalSkelDataAssets, cureAtlas, teethAnimal, mouthBundle, supportHand);
    REQUIRED_FIELDS(mouthInsidePopup, teethMirror, teethMirrorTargetPos, infections, virusGauge, virusSpawner);
    REQUIRED_FIELDS(dirtyTeethScratch);
    SCENE_METHODS(EndTeeth, StartRemoveVirus);
}

void TeethActivity::OnCreate() {
    ActivityBase::OnCreate();
    dirtyTeethScratch->SketchInit();
    dirtyTeethScratch->SketchStart();
    mouthInsidePopup->InitPopup(activityAtlas);
    _dirtyBundle = mouthBundle->Child(2);
    supportHand->Init(this);
    UISetter::SetSprite(zoomObject, cureAtlas, zoomObject->name);
    const bool persian = PatientKind() == EAnimalKind::Persian;
    constexpr int kFaceOrder = -2;
    InitializeSkeletonAnimation(teethAnimal, animalSkelDataAssets.at(persian ? 0 : 1), GameData::Instance().SkinName(),
                                kFaceOrder);
    teethAnimal->Loop(kIdle01);
}

Routine TeethActivity::COpening() {
    PlaySound("bgm_tooth");
    co_await Seconds(1.5f);
    // This tween is not awaited: the zoom starts after 1 second and ends at 1.5, while the face
    // below is already opening its mouth.
    Tweens::Scale(zoomObject, 1, 0.5f).SetDelay(1).OnComplete(this, [this] {
        _dirtyBundle->Child(0).GetComponent<_01_Breath::SmellBreath>()->InitSmellBreath();
    });
    PlaySound(ForPatient("tooth_{0}_open"));
    _track = teethAnimal->Play(kUp);
    // The inside of the mouth appears at the animation's own "mouth" event, so that it keeps in
    // step with the face.
    co_await teethAnimal->WaitForEvent("mouth");
    mouthBundle->SetActive(true);
    Tweens::Scale(mouthBundle, 1, 0.3f).SetEase(Ease::Linear);
    co_await _track;
    teethAnimal->Loop(kIdle02);
}

void TeethActivity::StartRemoveSmellBreath() {
    if (std::exchange(_bReach, true)) return;
    PlaySound("narr_vet_19");
    supportHand->In();
}

void TeethActivity::StartRemoveTartar() {
    supportHand->ChangeTool();
    PlaySound("narr_vet_20");
    supportHand->In();
}

Routine TeethActivity::CStartMouthInside() {
    // CEndMouthInside sends the mirror back to this point, so it must be stored before the jump.
    _teethMirrorStartPoint = teethMirror->Position();
    PlaySound("narr_vet_21");
    PlaySound("tooth_3_mirror_appear_01");
    const Vec2 target = teethMirrorTargetPos->Position();
    co_await Tweens::Jump(teethMirror, target, 0.7f, 1.2f);
    // The mirror is still sinking when the popup opens, as the drop takes 0.5 seconds and the wait
    // only 0.3.
    Tweens::MoveY(teethMirror, target.y - 0.5f, 0.5f);
    co_await Seconds(0.3f);
    mouthInsidePopup->PopUp();
    supportHand->ChangeTool();
    supportHand->In();
}

Routine TeethActivity::CEndMouthInside() {
    co_await mouthInsidePopup->PopOut();
    Tweens::Jump(teethMirror, _teethMirrorStartPoint, 0.7f, 1);
    co_await NextFrame();
    supportHand->ChangeTool();
    PlaySound("narr_vet_22");
    supportHand->In();
}

void TeethActivity::EndWaterGun() {
    supportHand->ChangeTool();
    supportHand->In();
}

// Brings the hand in without ChangeTool, so the later infections are treated with the tool that
// CStartSwabInfection chose before the first.
void TeethActivity::StartInfection(int index) {
    infections.at(index)->StartInfection({this, [this] { supportHand->In(kNoGuide); }});
}

Routine TeethActivity::CStartSwabInfection() {
    supportHand->ChangeTool();
    co_await Seconds(1);
    StartInfection(0);
}

Routine TeethActivity::CStartCureUpInfection(int index) {
    // The index counts infections already treated, so it must be at least 1. With three
    // infections, 1 ends number 0 and starts number 1, while 3 ends number 2 and, as 3 < 3 fails,
    // goes on to the germs.
    infections.at(index - 1)->EndInfection();
    co_await Seconds(1);
    if (index < static_cast<int>(infections.size())) {
        StartInfection(index);
        co_return;
    }
    PlaySound("narr_vet_55");
    virusSpawner->StartVirusSpawn();
    co_await Seconds(1);
    StartRemoveVirus();
}

void TeethActivity::StartRemoveVirus() {
    supportHand->ChangeTool();
    supportHand->In();
    virusGauge->GaugeIn();
}

void TeethActivity::AddVirusGauge(Action endCallback) {
    SpawnParticle(kGaugeFill, virusGauge->barIcon->Position(), virusGauge->barIcon);
    // The callback is captured by value because the gauge may call back after this function has
    // returned. Milestones before the full one are ignored.
    const auto onFill = [this, endCallback](int milestone) {
        if (milestone != Gauge::kFull) return;
        endCallback();
        virusSpawner->EndVirus();
        virusGauge->GaugeOut();
    };
    virusGauge->FillGauge(1, {this, onFill});
}

void TeethActivity::StartWhitening() {
    supportHand->ChangeTool();
    virusSpawner->Object().SetActive(false);
    PlaySound("tooth_7_particle");
    SpawnParticle(kBrushReady, {0, -1});
    CommonUtil::DelayCallback(2.5f, this, [this] {
        supportHand->In(kNoGuide, {this, [this] {
                                       // The tool is looked up only once the hand has come in. If
                                       // it carries no ToothBrush, the paste scene is not started.
                                       const Ref<GameObject> tool = supportHand->GetCurrTool();
                                       const Ref<_06_ToothBrush::ToothBrush> brush =
                                           tool ? tool->GetComponent<_06_ToothBrush::ToothBrush>() : nullptr;
                                       if (brush) brush->StartRoutine(brush->CToothpasteEvent());
                                   }});
    });
}

Routine TeethActivity::CEndTeeth() {
    PlaySound("tooth_8_particle");
    SpawnParticle(kTeethClean, {0, 0});
    co_await Seconds(2.5f);
    co_await Tweens::Scale(zoomObject, 0.8f, 0.5f);
    _track = teethAnimal->Play(kDown);
    // The mouth shrinks while the face plays its closing animation, and is switched off when small
    // so that it does not stay over the face.
    Tweens::Scale(mouthBundle, 0.3f, 0.4f).OnComplete(this, [this] { mouthBundle->SetActive(false); });
    co_await _track;
    PlaySound(ForPatient("tooth_8_{0}_joy"));
    teethAnimal->Loop(kLaugh);
    co_await Seconds(2);
    // Stored before the move, while the master scene that holds the sound data is still the
    // current one.
    GameData::Instance().cureSceneSoundSourceData = TeethMasterScene::instance->soundSourceData;
    UISetter::OnMoveToScene(GameData::Cure);
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth
