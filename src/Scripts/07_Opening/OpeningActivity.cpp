/*
 * Plays the opening as a single timed routine that starts on the first frame. The activity kind in
 * GameData decides both the patient's symptom animation and whether Pomu is merely curious or gets
 * a fright. After the narration the routine asks for the next scene by the ailment's name and
 * starts the zoom.
 */
#include "Scripts/07_Opening/OpeningActivity.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_07_Opening {

REGISTER_COMPONENT(OpeningActivity);

namespace {

bool IsEmergency(EActivityKind kind) {
    using enum EActivityKind;
    // Relies on Skin and Hotel being the lowest and highest departments in the enum. A kind
    // outside that range throws before a symptom is shown.
    if (kind < Skin || kind > Hotel) throw std::out_of_range("no such department");
    return kind == Birth || kind == Bone || kind == Stomach;
}

}  // namespace

void OpeningActivity::Describe(Fields<OpeningActivity>& fields) {
    fields.Base<ActivityBase>()
        .Required("animalSkelAnim", &OpeningActivity::animalSkelAnim)
        .Required("pomuSkelAnim", &OpeningActivity::pomuSkelAnim)
        .Required("zoomObject", &OpeningActivity::zoomObject);
}

void OpeningActivity::OnCreate() {
    ActivityBase::OnCreate();
    _animationUtil = GetComponent<AnimationUtil>();
}

void OpeningActivity::ShowSymptom(const std::string& ailment, bool isEmergency) {
    // With the ailment "skin" the two names become "common02_opening/idle_skin" and
    // "common02_opening/sick_skin".
    const std::string idle = AnimName(fmt::format("{0}_{1}", _idle, ailment));
    const std::string sick = AnimName(fmt::format("{0}_{1}", _sick, ailment));
    const std::string voice = ForPatient(isEmergency ? "{0}_sick_02" : "{0}_sick");
    _animationUtil->PlayAnimationQueue({{idle, 3}, {sick, 1}}, animalSkelAnim, true, {{voice, sick}});
}

Routine OpeningActivity::COpening() {
    const GameData& game = GameData::Instance();
    game.InitializeAnimalSkeletonAnimation(animalSkelAnim);
    const bool isEmergency = IsEmergency(game.eActivityKind);
    const std::string ailment = LowerName(game.eActivityKind);
    ShowSymptom(ailment, isEmergency);

    if (!isEmergency) PlaySound("op_pomu_curious");
    _track = pomuSkelAnim->Loop(AnimName(_idle01));
    co_await Seconds(1);
    // The surprise is awaited to its end, since the talk loop below takes over the same skeleton
    // and would otherwise cut it off.
    if (isEmergency) {
        PlaySound("op_pomu_scream");
        _track = pomuSkelAnim->Play(AnimName(_surprise));
        co_await _track;
    }
    _track = pomuSkelAnim->Loop(AnimName(_talk));
    co_await PlaySoundAndWait("narr_vet_11");
    _track = pomuSkelAnim->Loop(AnimName(_idle02));
    co_await Seconds(1.5f);

    UISetter::OnMoveToScene("_" + ailment);
    // Scaling and sliding are joined, so both run within the same second.
    _zoomInSeq = Sequence(this).Append(Tweens::Scale(zoomObject, 1.5f, 1)).Join(Tweens::MoveX(zoomObject, -3, 1));
}

}  // namespace Pomuru_Vetaria::Scripts::_07_Opening
