/*
 * Directs the injection and the plaster as a chain of steps. CStart prepares the patient, lets the
 * talk balloon speak and opens the popup in which the syringe is filled. CReadyToInjection closes
 * that popup, zooms in and has the hand bring the syringe, ReadyToBanding brings the next tool,
 * and CEndCure shows the plaster on the patient and leaves for the ending. Between the steps the
 * tools call the reaction methods.
 */
#include "Scripts/99_Cure/CureActingBundle.h"

#include "Engine/Content/Fields.h"
#include "Scripts/99_Cure/SyringeReady.h"
#include "Scripts/Common/CommonUtil.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/SpawnEffect.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

REGISTER_COMPONENT(CureActingBundle);

void CureActingBundle::Describe(Fields<CureActingBundle>& fields) {
    REQUIRED_FIELDS(activityBase, zoomObject, cureAtlas, cureAnimalSkelAnim, syringeGuideObject, injectionPopup,
                    syringeReady, rumiTalkSkelAnim, supportHand, particleList);
    OPTIONAL_FIELDS(decoSrs, endParticle, rumiTalkBallonAppear, rumiBallonTalk);
}

void CureActingBundle::OnCreate() {
    // The object's name doubles as its sprite name in the atlas, so the two must be renamed
    // together.
    for (const Ref<SpriteRenderer>& deco : decoSrs) UISetter::SetSprite(deco, cureAtlas, deco->Name());
}

Routine CureActingBundle::CStart() {
    injectionPopup->InitPopup(cureAtlas);
    supportHand->Init(activityBase);
    SetUpPatient();
    rumiTalkSkelAnim->SetLocalScale(0);
    rumiTalkSkelAnim->Loop(CureAnim(_talkBalloon));
    co_await Seconds(1);

    PlaySound(rumiTalkBallonAppear);
    co_await Tweens::Scale(rumiTalkSkelAnim, 1, 0.5f).SetEase(Ease::OutBack);
    PlaySound(rumiBallonTalk);
    rumiTalkSkelAnim->timeScale = 1;
    co_await Seconds(1.5f);

    rumiTalkSkelAnim->SetActive(false);
    co_await injectionPopup->PopUp();
    CommonUtil::DelayCallback(0.2f, this, [this] { syringeReady->ReadySyringe(); });
}

void CureActingBundle::SetUpPatient() {
    // A BoneFollower below the skeleton is taken as the sign that it was set up earlier; only a
    // bare skeleton is dressed afresh. Either way bones is filled before the search below.
    BoneFollowers bones;
    // A department's patient keeps what the treatment has done to it.
    if (cureAnimalSkelAnim->GetComponentInChildren<BoneFollower>(true)) {
        bones = cureAnimalSkelAnim->Followers();
    } else {
        GameData::Instance().InitializeCureAnimalSkeletonAnimation(cureAnimalSkelAnim, bones);
    }
    // The syringe rides on this bone, and must neither swing nor squash with the leg.
    const Ref<BoneFollower> band = GameData::FindCureAnimalBone(bones, "band");
    band->followRotation = band->followScale = false;
    // With following switched off for turn and scale, whatever the follower had taken on before is
    // cleared once here.
    band->Object().SetLocalRotation(0);
    band->SetLocalScale(1);
    syringeGuideObject->SetParent(band);
    syringeGuideObject->SetLocalPosition({});
    syringeGuideObject->SetLocalRotation(0);
    cureAnimalSkelAnim->Loop(CureAnim(_idle01));
}

GameObject& CureActingBundle::CureSpawnParticleEffect(int particleIndex, Vec2 position, ObjectRef parent,
                                                      int particleOrder, bool isEnding) {
    return SpawnEffect(particleList, particleIndex, position, parent ? parent : ObjectRef(this), particleOrder,
                       isEnding);
}

void CureActingBundle::FirstGrabAnimalReact() {
    PlaySound(ForPatient("{0}_curious"));
    cureAnimalSkelAnim->Loop(CureAnim(_idle02));
}

void CureActingBundle::InjectionToAnimal() {
    PlaySound(ForPatient("{0}_scream"));
    // The surprise plays once and falls back to idle_02, the loop set at the first grab.
    // InjectionEndAnimal later moves on to idle_03.
    cureAnimalSkelAnim->PlayThenLoop(CureAnim(_surprise), CureAnim(_idle02));
}

void CureActingBundle::InjectionEndAnimal() {
    PlaySound(ForPatient("{0}_joy"));
    cureAnimalSkelAnim->PlayThenLoop(CureAnim(_smile), CureAnim(_idle03));
}

// Each wait keeps the order: the popup is gone before the zoom starts, and the zoom is over before
// the hand comes in. CEndCure takes the scale of 1.2 back to 1.
Routine CureActingBundle::CReadyToInjection() {
    co_await injectionPopup->PopOut();
    co_await Tweens::Scale(zoomObject, 1.2f, 0.5f);
    supportHand->In();
}

void CureActingBundle::ReadyToBanding() {
    // Unlike the injection step, this one needs a change of tool before In, since the syringe was
    // the first tool.
    supportHand->ChangeTool();
    supportHand->In();
}

Routine CureActingBundle::CEndCure() {
    // The patient's own band slot takes the place of the plaster object, which hides itself once
    // it is stuck on.
    cureAnimalSkelAnim->ShowSlot("band");
    co_await Tweens::Scale(zoomObject, 1, 0.5f);

    PlaySound("cure_pomuru_finish");
    PlaySound(endParticle);
    CureSpawnParticleEffect(kFinishParticle, {});
    PlaySound(ForPatient("{0}_end"));
    cureAnimalSkelAnim->Loop(CureAnim(_joy));
    co_await Seconds(2);
    UISetter::OnMoveToScene(GameData::Ending);
}

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
