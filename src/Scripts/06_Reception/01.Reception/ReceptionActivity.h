/*
 * Declares the reception scene together with the rules that pick an animation name. Each actor has
 * a pair of names, one for a patient and one for a hotel guest, and AnimFor chooses between them
 * and adds the folder.
 */
#pragma once

#include "Scripts/Common/ActivityBase.h"
#include "Scripts/Common/GameData.h"

namespace Pomuru_Vetaria::Scripts::_06_Reception {

class IDCard;

// The patient arrives at the counter, and the receptionist holds out its card for the child to scan.
class ReceptionActivity : public ActivityBase {
public:
    // The values 0 and 1 go to SpawnParticleEffect, so a new entry placed in front would change
    // which effect is asked for.
    enum Particle { kPatientAppears, kCardSticks };

    static void Describe(Fields<ReceptionActivity>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(CWelcome()); }

    void Repositioning();
    void InitializeReceptionChar();
    void InitializeReceptionAnimal(BoneFollowers& skeletonUtility);
    void SetAnimalIdleAnimation();
    static std::string GetCharAnimName(std::string_view animName) { return fmt::format(_receptionAnimBase, animName); }
    static bool IsHotel() { return GameData::Instance().eActivityKind == EActivityKind::Hotel; }
    static void PlayAnimalSound();
    // The card has left the receptionist's hand for good.
    void CharCardIdle();
    void EndReception() { StartRoutine(CEndReception()); }
    void FocusInHead();

    Ref<SkeletonAnimation> receptionChar, receptionAnimal, receptionRumi;
    Ref<SpriteRenderer> idCardGuideLine;
    Prefab idCardPref;

private:
    static constexpr auto _receptionAnimBase = "common01_reception/{0}";
    // The actors share these names but not their use: for a hotel guest, idle_02 is Rumi's waiting
    // loop, while the receptionist waits in idle_03.
    static constexpr auto _idle01 = "idle_01", _idle02 = "idle_02", _idle03 = "idle_03", _idle04 = "idle_04";
    static constexpr auto _give01 = "give_01", _give02 = "give_02";
    static constexpr auto _talk01 = "talk_01", _talk02 = "talk_02", _talk03 = "talk_03";

    // For example, _give01 and _give02 give common01_reception/give_02 for a hotel guest.
    static std::string AnimFor(const char* patient, const char* hotelGuest) {
        return GetCharAnimName(IsHotel() ? hotelGuest : patient);
    }
    static std::string CharWaiting() { return AnimFor(_idle01, _idle03); }
    static std::string RumiWaiting() { return AnimFor(_idle01, _idle02); }
    static std::string RumiSecondSpeech() { return AnimFor(_talk02, _talk03); }

    void PutCardInHand();
    Routine CWelcome();
    Routine CEndReception();

    Ref<IDCard> _idCard;
    // Height to rise to, saved before the receptionist is ducked.
    float _charTargetY = 0;
    TrackEntry _track;
    Vec2 _animalHeadBonePos;
    BoneFollowers _animalSkelUtility;
};

}  // namespace Pomuru_Vetaria::Scripts::_06_Reception
