/*
 * Leads the cleaning from the zoom on the ear to the move into it. COpening dresses the patient
 * and the close-up and calls the hand; from there the tools drive the order by calling NextTool,
 * StartTickKiller and the two End methods. The long steps are routines, so each wait holds back
 * what follows it without stopping the game.
 */
#include "Scripts/14_Ear/01_CleanEar/CleanEarActivity.h"

#include "Scripts/14_Ear/01_CleanEar/03_RemoveTick/TickSpawner.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar {

REGISTER_COMPONENT(CleanEarActivity);

void CleanEarActivity::Describe(Fields<CleanEarActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(cureAtlas, zoomObject, earAnimalSkelAnim, supportHand, exclamation, cleanEarPopup);
    REQUIRED_FIELDS(popUpEarSkelAnim, leafPref, leafSprites, tickSpawner, otoScopeGuideLine);
    SCENE_METHODS(EndCleanEarPopUp, EndCleanEar);
}

void CleanEarActivity::SetPopupEarSkelAnim() {
    ActivityBase::InitializeSkeletonAnimation(popUpEarSkelAnim, popUpEarSkelAnim->rig, GameData::Instance().SkinName(),
                                              popUpEarSkelAnim->sortingOrder);
    popUpEarSkelAnim->Loop(_idle);
}

void CleanEarActivity::SetEarLeaf() {
    // Checked before the first leaf is made, as the loop indexes the list without a check.
    if (leafSprites.size() < kLeaves) throw std::runtime_error("the ear needs a picture for each of its five leaves");
    for (int i = 0; i < kLeaves; ++i) {
        // The bones are "leaf_0" to "leaf_4", each paired with the sprite of the same index.
        const Ref<BoneFollower> bone = popUpEarSkelAnim->Follower(fmt::format("leaf_{}", i));
        GameObject& leaf = leafPref.Instantiate(bone->Position(), bone);
        // Zero in the bone's space, so the leaf sits on the bone and follows it.
        leaf.SetLocalPosition({});
        leaf.GetComponent<SpriteRenderer>()->sprite = leafSprites[i];
    }
}

Routine CleanEarActivity::COpening() {
    supportHand->Init(this);
    UISetter::SetSprite(zoomObject, cureAtlas, zoomObject->name);
    cleanEarPopup->InitPopup(cureAtlas);
    cleanEarPopup->InitPopup(activityAtlas);
    SetPopupEarSkelAnim();

    GameData::Instance().InitializeCureAnimalSkeletonAnimation(earAnimalSkelAnim, _earAnimalSkelUtil);
    _earOtoScopeBone = GameData::FindCureAnimalBone(_earAnimalSkelUtil, EarBoneName());
    // The guide line parented below then moves with the ear but does not turn with it.
    _earOtoScopeBone->followRotation = false;
    // It rides on the treated ear, whichever side that is.
    otoScopeGuideLine->SetParent(_earOtoScopeBone);
    otoScopeGuideLine->SetLocalPosition({});
    earAnimalSkelAnim->Loop(Pose(_idle01));
    if (PatientKind() != EAnimalKind::Labrador) exclamation->SetPosition(kPoodleExclamationAt);
    co_await Seconds(1);

    PlaySound(ForPatient("ear_1_{0}_surprise"));
    // The move is not awaited; it takes the same half second as the scaling, so waiting for that
    // covers both.
    Tweens::Move(zoomObject, kZoomAt, 0.5f);
    co_await Tweens::Scale(zoomObject, kZoom, 0.5f);
    _track = earAnimalSkelAnim->Play(Pose(_raise));
    // Queued behind the raise, so the idle loop takes over as soon as the raise ends, while the
    // routine waits for the raise alone.
    earAnimalSkelAnim->AddAnimation(0, Pose(_idle02), true);
    co_await _track;
    exclamation->SetActive(true);
    co_await UISetter::ImmediatelyScaleEvent(exclamation, 1.1f, "ear_1_mark", 0.5f);
    co_await Seconds(1);

    // The mark stays up until the pop-up reports back, and is hidden then.
    cleanEarPopup->PopUp({this, [this] { exclamation->SetActive(false); }});
    SetEarLeaf();
    supportHand->In();
}

void CleanEarActivity::SetEarHurtSkelAnim() { popUpEarSkelAnim->PlayThenLoop(_hurt, _idle); }

void CleanEarActivity::NextTool() {
    supportHand->ChangeTool();
    supportHand->In();
}

void CleanEarActivity::StartTickKiller() {
    // The spray can is brought by the spawner's callback, so it can't arrive before the last tick
    // is in.
    tickSpawner->StartRoutine(tickSpawner->CTickSpawn({this, &CleanEarActivity::NextTool}));
}

Routine CleanEarActivity::CEndCleanEarPopUp() {
    popUpEarSkelAnim->Loop(_joy);
    earAnimalSkelAnim->Loop(Pose(_idle03));
    PlaySound("ear_4_particle");
    SpawnParticle(kEarClean, {});
    co_await Seconds(3);
    // The close-up must be gone before the patient in the room reacts, or the hurt pose would play
    // behind it.
    co_await cleanEarPopup->PopOut();
    co_await Seconds(0.5f);

    PlaySound(ForPatient("ear_5_{0}_surprise"));
    _track = earAnimalSkelAnim->Play(Pose(_hurt));
    earAnimalSkelAnim->AddAnimation(0, Pose(_idle03), true);
    co_await _track;
    co_await Seconds(1);
    PlaySound("narr_vet_58");
    // Brings the otoscope, which is used on the patient in the room and not in the close-up.
    NextTool();
}

Routine CleanEarActivity::CEndCleanEar() {
    // Under zoomObject the scope moves and grows with the ear in the zoom below, where it would
    // otherwise stay behind.
    if (const Ref<GameObject> scope = supportHand->GetCurrTool()) scope->SetParent(zoomObject);
    co_await Seconds(1);
    EarMasterScene::instance->MoveToActivityScene(EarMasterScene::kBacteria);
    // The zoom starts without a wait after the scene change is asked for, so the two run together.
    Tweens::Move(zoomObject, kInsideAt, 1);
    Tweens::Scale(zoomObject, kInsideZoom, 1);
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar
