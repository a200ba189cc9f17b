/*
 * Stages the reception from the patient's arrival to the change of scene. OnCreate places and
 * hides the actors and puts the card in the hand, and CWelcome then brings them on in turn. After
 * that the card leads: IDCard calls CharCardIdle when it sticks, and the Scanner calls
 * EndReception when it has read it. The hotel or patient case picks animations, sounds and the
 * next scene throughout.
 */
#include "Scripts/06_Reception/01.Reception/ReceptionActivity.h"

#include "Engine/Content/Fields.h"
#include "Scripts/06_Reception/01.Reception/IDCard.h"
#include "Scripts/06_Reception/ReceptionMasterScene.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_06_Reception {

REGISTER_COMPONENT(ReceptionActivity);

void ReceptionActivity::Describe(Fields<ReceptionActivity>& fields) {
    fields.Base<ActivityBase>()
        .Required("receptionChar", &ReceptionActivity::receptionChar)
        .Required("receptionAnimal", &ReceptionActivity::receptionAnimal)
        .Required("receptionRumi", &ReceptionActivity::receptionRumi)
        .Required("idCardGuideLine", &ReceptionActivity::idCardGuideLine)
        .Required("idCardPref", &ReceptionActivity::idCardPref);
}

void ReceptionActivity::OnCreate() {
    ActivityBase::OnCreate();
    // Has to come before InitializeReceptionChar, which takes the current height as the one to
    // rise to.
    Repositioning();
    InitializeReceptionChar();
    InitializeReceptionAnimal(_animalSkelUtility);
    receptionChar->maskInteraction = MaskInteraction::Outside;
    PutCardInHand();
}

void ReceptionActivity::Repositioning() {
    using enum EAnimalKind;
    const EAnimalKind kind = PatientKind();
    // Relies on the order of the enum: the valid animals lie between Parrot and Lizard.
    if (kind < Parrot || kind > Lizard) throw std::out_of_range("no such animal");
    if (kind != Parrot && kind != Rabbit) return;
    receptionChar->SetPosition({-2.2f, 0.21f});
    receptionAnimal->SetPosition({-4.32f, -1.66f});
}

void ReceptionActivity::InitializeReceptionChar() {
    constexpr float kDuckDepth = 4;
    _charTargetY = receptionChar->Position().y;
    // Ducks the receptionist out of place until CWelcome raises it: a target of 0.21 means a start
    // at -3.79.
    receptionChar->Object().SetY(_charTargetY - kDuckDepth);
    InitializeCharSkeletonAnimation(receptionChar);
    receptionChar->Loop(CharWaiting());
}

void ReceptionActivity::InitializeReceptionAnimal(BoneFollowers& skeletonUtility) {
    // Zero until CWelcome pops the animal up.
    receptionAnimal->SetLocalScale(0);
    GameData::Instance().InitializeAnimalSkeletonAnimation(receptionAnimal, skeletonUtility, GameData::kPatientOrder,
                                                           true);
    SetAnimalIdleAnimation();
}

void ReceptionActivity::SetAnimalIdleAnimation() {
    // A patient's idle carries the activity as a suffix to idle_01; a hotel guest uses plain
    // idle_02 and ignores this name.
    const std::string ailing = fmt::format("{0}_{1}", _idle01, LowerName(GameData::Instance().eActivityKind));
    receptionAnimal->Loop(AnimFor(ailing.c_str(), _idle02));
}

void ReceptionActivity::PutCardInHand() {
    const Ref<BoneFollower> hand = GameData::FindCureAnimalBone(receptionChar->Followers(), "card");
    // With rotation no longer followed and set to 0, the card stays upright however the hand
    // turns.
    hand->followRotation = false;
    hand->Object().SetRotation(0);
    _idCard = idCardPref.Instantiate(hand->Position(), hand).GetComponent<IDCard>();
    _idCard->InitIDCard(ForPatient("reception_g_card_{0}_{1}"), activityAtlas, idCardGuideLine, hand);
}

void ReceptionActivity::PlayAnimalSound() {
    // Both cat breeds share one voice, so a Persian at the hotel plays reception_cat_hotel. Other
    // animals use their own name.
    const bool isCat = PatientKind() == EAnimalKind::Persian || PatientKind() == EAnimalKind::Shorthair;
    const std::string voice = isCat ? "cat" : LowerName(PatientKind());
    PlaySound(fmt::format("reception_{0}_{1}", voice, IsHotel() ? "hotel" : "sick"));
}

Routine ReceptionActivity::CWelcome() {
    receptionRumi->Loop(RumiWaiting());
    co_await Seconds(1);

    PlaySound("reception_chracter_appear");
    receptionChar->Loop(CharWaiting());
    co_await Tweens::MoveY(receptionChar, _charTargetY, 0.5f).SetEase(Ease::OutBack);

    ReceptionMasterScene::instance->SpawnParticleEffect(kPatientAppears, receptionAnimal->Position() + Vec2(0, 1));
    PlaySound("reception_animal_appear");
    PlayAnimalSound();
    Tweens::Scale(receptionAnimal, 1, 0.2f).SetEase(Ease::OutBack);
    co_await Seconds(0.5f);

    receptionRumi->Loop(AnimFor(_talk01, _talk03));
    co_await PlaySoundAndWait(IsHotel() ? "narr_vet_07" : "narr_vet_06");
    receptionRumi->Loop(RumiWaiting());
    co_await Seconds(0.5f);

    receptionRumi->Loop(RumiSecondSpeech());
    // Kept and awaited further down, so that the handover plays during the narration. The card can
    // be taken as soon as the gesture ends, even if the narration is still running.
    const SoundEnd explanation = PlaySoundAndWait("narr_vet_08");
    PlaySound("reception_" + ToLower(GameData::Instance().GetCurrCharName()) + (IsHotel() ? "_hotel" : "_card"));
    _track = receptionChar->Play(AnimFor(_give01, _give02));
    co_await _track;

    _idCard->OnHandIDCard();
    receptionChar->Loop(AnimFor(_idle02, _idle04));
    co_await explanation;
    receptionRumi->Loop(RumiWaiting());
}

void ReceptionActivity::CharCardIdle() {
    // Fades the current pose out over half a second before the queued waiting loop, where a direct
    // Loop would not pass through the empty pose.
    receptionChar->SetEmptyAnimation(0, 0.5f);
    receptionChar->AddAnimation(0, CharWaiting(), true);
}

Routine ReceptionActivity::CEndReception() {
    // Noted before the narration and used by FocusInHead as the centre of the focus effect, so
    // this must run first.
    _animalHeadBonePos = GameData::FindCureAnimalBone(_animalSkelUtility, ForPatient("{0}_face"))->Position();
    receptionRumi->Loop(RumiSecondSpeech());
    UISetter::ExpectIris();
    co_await PlaySoundAndWait(IsHotel() ? "narr_vet_10" : "narr_vet_09");
    receptionRumi->Loop(RumiWaiting());
    FocusInHead();
}

void ReceptionActivity::FocusInHead() {
    // A hotel guest goes on to Hoteling, and every other patient to Opening.
    UISetter::OnMoveToScene(IsHotel() ? GameData::Hoteling : GameData::Opening, ScreenData::ScreenEffectType::Focus, {},
                            {}, _animalHeadBonePos);
}

}  // namespace Pomuru_Vetaria::Scripts::_06_Reception
