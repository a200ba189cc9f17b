/*
 * Plays the farewell scene in two halves. CStart dresses the receptionist and the patient, brings
 * in the tablet, ticks its two boxes and finally brings in the pen. CEndEnding then clears tablet
 * and pen away, lets the receptionist give thanks, celebrates and moves on to the contents menu.
 * The kind of visit and the patient's species choose the narration, the joy sound and whether
 * babies appear.
 */
#include "Scripts/100_Ending/EndingActivity.h"

#include "Engine/Content/Fields.h"
#include "Scripts/100_Ending/EndingMasterScene.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_100_Ending {

REGISTER_COMPONENT(EndingActivity);

namespace {

// These go to SpawnParticleEffect by number, so reordering them changes which effect a burst
// shows.
enum Particle { kReceptionistBurst, kTopBurst, kRumiBurst };

// Both baby functions test this first, so for other patients, and for a parrot at the hotel, they
// do nothing.
bool HasBabies() { return PatientKind() == EAnimalKind::Parrot && !EndingActivity::IsHotel(); }

void ReceptionistSays(std::string_view line) {
    PlaySound(fmt::format("end_{}_{}", ToLower(GameData::Instance().GetCurrCharName()), line));
}

}  // namespace

void EndingActivity::Describe(Fields<EndingActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(pomuSkelAnim, rumiSkelAnim, charSkelAnim, animalSkelAnim, subAnimalSkelAnims, tablet, pen);
    SCENE_METHODS(EndEnding);
}

Routine EndingActivity::CStart() {
    PlaySound("bgm_end");
    SetSubAnimalSpine();
    InitializeCharSkeletonAnimation(charSkelAnim);
    GameData::Instance().InitializeAnimalSkeletonAnimation(animalSkelAnim);
    charSkelAnim->Loop(EndingAnim(_idle));
    animalSkelAnim->Loop(EndingAnim(_idle));
    co_await Seconds(1);

    PlaySound("end_chart_appear");
    co_await tablet->InScene();
    co_await PlaySoundAndWait(IsHotel() ? "narr_vet_13" : "narr_vet_12");

    // The steps are timed from here: the first tick at once, the second after 1 second, the
    // narration and pen after 2.
    Sequence(this)
        .InsertCallback(0, this,
                        [this] {
                            ReceptionistSays("joy_02");
                            Tick(0);
                        })
        .InsertCallback(1, this, [this] { Tick(1); })
        .InsertCallback(2, this, [this] {
            PlaySound("narr_vet_14");
            PlaySound("end_pencil_appear");
            pen->InScene();
        });
}

void EndingActivity::Tick(int box) {
    PlaySound("end_chart_check");
    CharPlayBeckAnim();
    tablet->PlayCheck(box);
}

void EndingActivity::SetSubAnimalSpine() {
    if (!HasBabies()) return;
    const std::string own = LowerName(GameData::Instance().eColor);
    // The middle baby always differs from its siblings: a green parrot gets green, blue, green,
    // and a red one red, green, red. There are three colours, so a fourth baby would make at()
    // throw.
    const std::array<std::string, 3> colors{own, own == "green" ? "blue" : "green", own};
    subAnimalSkelAnims.at(0)->Object().Parent()->SetActive(true);
    for (size_t i = 0; i < subAnimalSkelAnims.size(); ++i) subAnimalSkelAnims[i]->Initialize("baby_" + colors.at(i));
    SetSubAnimalSkelAnimation(_idle);
}

void EndingActivity::SetSubAnimalSkelAnimation(std::string_view animName) {
    if (!HasBabies()) return;
    for (const Ref<SkeletonAnimation>& baby : subAnimalSkelAnims) baby->Loop(animName);
}

bool EndingActivity::IsHotel() { return GameData::Instance().eActivityKind == EActivityKind::Hotel; }

void EndingActivity::PlayAnimalJoySound() {
    // The two cat kinds share one sound. The other patients have their own, and a parrot at the
    // hotel uses a second version.
    const EAnimalKind animal = PatientKind();
    if (animal == EAnimalKind::Persian || animal == EAnimalKind::Shorthair) {
        PlaySound("end_cat_joy");
    } else {
        PlaySound(ForPatient(animal == EAnimalKind::Parrot && IsHotel() ? "end_{0}_joy_02" : "end_{0}_joy"));
    }
}

Routine EndingActivity::CEndEnding() {
    GameData::Instance().isClear = true;
    PlaySound("end_chart_disappear");
    // The tablet's exit is not awaited, so it leaves together with the pen.
    tablet->OutScene();
    co_await pen->OutScene();

    ReceptionistSays("thanks");
    _track = charSkelAnim->Play(EndingAnim(_talk));
    co_await _track;
    _track = charSkelAnim->Play(EndingAnim(_idle));
    co_await Seconds(0.5f);

    Celebrate();
    // Called ahead of the 3 seconds of celebration, since the move below uses the loading
    // animation.
    UISetter::ExpectLoadingPicture();
    co_await Seconds(3);
    UISetter::OnMoveToScene(GameData::ContentsSelect, ScreenData::ScreenEffectType::LoadingAnimation);
}

void EndingActivity::Celebrate() {
    constexpr Vec2 kBurstOffset{-1, 1};
    constexpr int kBehindEverybody = -2;
    MasterScene& master = *EndingMasterScene::instance;
    PlaySound("end_particle_01");
    master.SpawnParticleEffect(kReceptionistBurst, charSkelAnim->Position() + kBurstOffset);
    master.SpawnParticleEffect(kTopBurst, {0, RealSize().y});
    master.SpawnParticleEffect(kRumiBurst, rumiSkelAnim->Position() + kBurstOffset, {}, kBehindEverybody);

    ReceptionistSays("joy_02");
    PlayAnimalJoySound();
    PlaySound("end_pomuru_joy");
    SetSubAnimalSkelAnimation(_happy);
    // These four take their animation name through EndingAnim, whereas the babies loop the plain
    // _happy.
    for (const auto& everybody : {charSkelAnim, animalSkelAnim, rumiSkelAnim, pomuSkelAnim})
        everybody->Loop(EndingAnim(_happy));
}

}  // namespace Pomuru_Vetaria::Scripts::_100_Ending
