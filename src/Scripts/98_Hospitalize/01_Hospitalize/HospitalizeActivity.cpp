/*
 * Runs the ward as a chain of coroutines. The opening dresses the patient and opens the drip
 * close-up; each closing routine then shows the result on the patient, plays its reaction and
 * opens the next close-up, until the last one leaves for another scene. The tools push the chain
 * on: the drip bag calls EndLinger and the oxygen button EndOxygen when their own step is done.
 * The cares must come in this order, because SetExclamation takes its next place from a running
 * index.
 */
#include "Scripts/98_Hospitalize/01_Hospitalize/HospitalizeActivity.h"

#include "Scripts/98_Hospitalize/HospitalizeMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {

REGISTER_COMPONENT(HospitalizeActivity);

void HospitalizeActivity::Describe(Fields<HospitalizeActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(cureAtlas, animalSkelAnim, rumiSkelAnim, zoomObjects, exclamationPoints, exclamation, supportHand);
    REQUIRED_FIELDS(lingerBundle, lingerPopup, trashBox, emptyLingerPack, lingerDirtyBundle, lingerCleanBundle,
                    ringerLine);
    REQUIRED_FIELDS(oxygenPopup, oxygenFull, windSkelAnim, eatPopup, popUpAnimalSkelAnim);
    SCENE_METHODS(EndLinger, EndOxygen, EndEat);
}

Routine HospitalizeActivity::COpening() {
    for (const Ref<IngamePopUp>& popup : {lingerPopup, oxygenPopup, eatPopup}) {
        popup->InitPopup(activityAtlas);
        popup->InitPopup(cureAtlas);
    }
    supportHand->Init(this);
    DressPatient();
    co_await Seconds(0.5f);

    rumiSkelAnim->Loop(_talk);
    co_await PlaySoundAndWait("narr_vet_30");
    rumiSkelAnim->Loop(_idle);
    // Each care's close-up is asked for a couple of seconds before it opens, so that it arrives a few MiB a frame
    // rather than all in the frame that first shows it.
    ExpectPagesBelow(lingerPopup->Object(), true);
    PlaySound("ward_rumi_disappear");
    // The target is minus the full height and 6 more, so with a height of 10 she would sink to y =
    // -16 and be well out of the picture.
    co_await Tweens::MoveY(rumiSkelAnim, -(RealSize().y + 6), 0.5f).SetEase(Ease::InBack);

    // These three tweens run beside the awaited one below. All four last 0.5 seconds, so waiting
    // for the last is waiting for all; a longer time here would run on into the marker.
    Tweens::Scale(lingerBundle, 0.75f, 0.5f);
    Tweens::Move(lingerBundle, {-4.55f, 0.13f}, 0.5f);
    Tweens::Move(zoomObjects, {1.19f, -0.81f}, 0.5f);
    co_await Tweens::Scale(zoomObjects, 1.2f, 0.5f);

    co_await SetExclamation();
    trashBox->BoxIn();
    co_await lingerPopup->PopUp();
    exclamation->SetActive(false);
    emptyLingerPack->Init();
}

// Sets up both skeletons, the patient in bed and its close-up, before any reaction is played on
// them. The bed starts with ringer_on hidden, and CEndLinger shows that slot once the new bag
// hangs.
void HospitalizeActivity::DressPatient() {
    constexpr int kCloseUpOrder = 101;
    const Ref<HospitalizeMasterScene> master = HospitalizeMasterScene::instance;
    master->InitializeHospitalizeAniamlSkeletonAnimation(animalSkelAnim, GameData::kPatientOrder);
    animalSkelAnim->Loop(_idle);
    animalSkelAnim->ShowSlot("ringer_on", false);
    animalSkelAnim->ShowSlot("ringer_off");
    // The slot name is built for the patient and is shown after the Bone surgery and hidden after
    // the others. The parrot is passed over, so no bandage slot is asked of its rig.
    if (PatientKind() != EAnimalKind::Parrot) {
        animalSkelAnim->ShowSlot(ForPatient("bandage_{0}"), GameData::Instance().eActivityKind == EActivityKind::Bone);
    }

    master->InitializeHospitalizePopupAnimalSkeletonAnimation(popUpAnimalSkelAnim, kCloseUpOrder);
    popUpAnimalSkelAnim->maskInteraction = MaskInteraction::Inside;
    popUpAnimalSkelAnim->Loop(_idle01);
}

// The three calls take points 0, 1 and 2, for the drip, the oxygen and the medicine. The at()
// throws if the list is shorter. The caller hides the marker again afterwards.
Routine HospitalizeActivity::SetExclamation() {
    exclamation->SetParent(exclamationPoints.at(_index++), false);
    exclamation->SetLocalPosition({});
    // The marker was left at scale 1 by the last care, so it goes back to 0 before it is shown, or
    // it would not grow in.
    exclamation->SetLocalScale(0);
    exclamation->SetActive(true);
    PlaySound("ward_1_guide");
    // Grows, settles and stands for 0.25 + 0.25 + 1 = 1.5 seconds. Callers that asked for a
    // close-up's pages just before rely on this time as the head start for loading.
    co_await Sequence(this)
        .SetEase(Ease::Linear)
        .Append(Tweens::Scale(exclamation, 1.1f, 0.25f))
        .Append(Tweens::Scale(exclamation, 1, 0.25f))
        .AppendInterval(1);
}

Routine HospitalizeActivity::CEndLinger() {
    constexpr Color kFluid{0, 1, 0.8f, 1};
    animalSkelAnim->ShowSlot("ringer_on");
    ringerLine->color = kFluid;
    co_await Seconds(1);

    // Swapped before the close-up closes, so the room already shows the clean bag when it comes
    // back into view.
    lingerDirtyBundle->SetActive(false);
    lingerCleanBundle->SetActive(true);
    co_await lingerPopup->PopOut();

    PlaySound("ward_2_particle");
    SpawnParticle(kCareDone, lingerCleanBundle->Position());
    PlaySound(ForPatient("ward_2_{0}_joy"));
    // The next marker waits on this track rather than on a fixed time, so a reaction of another
    // length needs no change here.
    _track = animalSkelAnim->PlayThenLoop(_joy, _idle);
    co_await _track;

    ExpectPagesBelow(oxygenPopup->Object(), true);
    co_await SetExclamation();
    exclamation->SetActive(false);
    oxygenPopup->PopUp();
}

Routine HospitalizeActivity::CEndOxygen() {
    co_await Seconds(1);
    oxygenFull->SetActive(true);
    co_await oxygenPopup->PopOut();

    PlaySound("oxygen_1_particle");
    SpawnParticle(kCareDone, oxygenFull->Position());
    PlaySound("oxygen_1_oxygen_add_02");
    windSkelAnim->Loop("wind");
    PlaySound(ForPatient("oxygen_1_{0}_relax"));
    animalSkelAnim->Loop(_breath);
    co_await Seconds(2);

    // Empties track 0 with no mixing time, so the wind stops at once instead of fading out.
    windSkelAnim->SetEmptyAnimation(0, 0);
    animalSkelAnim->Loop(_idle);
    ExpectPagesBelow(eatPopup->Object(), true);
    // The hand brings the syringe in as the close-up opens.
    ExpectPagesBelow(supportHand->Object());
    co_await SetExclamation();

    exclamation->SetActive(false);
    // The hand waits until the close-up is fully open, and its tool is changed before In brings
    // it.
    co_await eatPopup->PopUp();
    supportHand->ChangeTool();
    PlaySound("narr_vet_32");
    supportHand->In();
}

void HospitalizeActivity::ReadyToEat() {
    PlaySound(ForPatient("drug_1_{0}_curious"));
    // Asked for at every idle drag of the plunger, which would hold the face on its first frame.
    if (!popUpAnimalSkelAnim->IsPlaying(_idle02)) popUpAnimalSkelAnim->Loop(_idle02);
}

// A repeated call during the swallow lets it run on instead of starting it again. The face then
// settles in idle_02, the same loop that ReadyToEat sets.
void HospitalizeActivity::Eat() {
    if (!popUpAnimalSkelAnim->IsPlaying(_eat)) popUpAnimalSkelAnim->PlayThenLoop(_eat, _idle02);
}

Routine HospitalizeActivity::CEndEat() {
    // The scene that follows depends on the surgery the patient came from. The at() below throws
    // for a kind that is not listed, so a new surgery needs its entry here.
    static const std::map<EActivityKind, std::string> kNextStage{
        {EActivityKind::Birth, GameData::EggBirth},
        {EActivityKind::Stomach, GameData::StomachSticker},
        {EActivityKind::Bone, GameData::Run},
    };
    co_await eatPopup->PopOut();

    PlaySound("drug_1_particle");
    SpawnParticle(kRecovered, {});
    PlaySound(ForPatient("drug_1_{0}_joy"));
    animalSkelAnim->Loop(_happy);
    co_await Seconds(2);
    UISetter::OnMoveToScene(kNextStage.at(GameData::Instance().eActivityKind));
}

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
