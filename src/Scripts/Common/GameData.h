#pragma once

#include "Engine/Graphics/Atlas.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Module/Sound/Scripts/SoundSourceData.h"
#include "Scripts/Common/Prelude.h"
#include "Scripts/Common/SIcon.h"

namespace Scripts::Common {

enum class EMapKind { Home, ContentsSelect, Reception, Reward, Run };

// The followers of all the bones of one skeleton.
using BoneFollowers = std::vector<Ref<BoneFollower>>;

// The record through which the scenes meet: the patient, the board's queue, what has been shown once, the rewards.
class GameData : public PersistentSingleton<GameData> {
public:
    using EActivityKind = Common::EActivityKind;
    using EAnimalKind = Common::EAnimalKind;
    using EColor = Common::EColor;
    using EMapKind = Common::EMapKind;

    static constexpr auto Home = "3.Home";
    static constexpr auto ContentsSelect = "05.ContentsSelect";
    static constexpr auto Reception = "06.Reception";
    static constexpr auto Opening = "07.Opening";
    static constexpr auto EggBirth = "95.EggBirth";
    static constexpr auto StomachSticker = "96.StomachSticker";
    static constexpr auto Run = "97.Run";
    static constexpr auto Hospitalize = "98.Hospitalize";
    static constexpr auto Hoteling = "_Hoteling";
    static constexpr auto Cure = "99.Cure";
    static constexpr auto Ending = "100.Ending";

    static constexpr auto enterLobbyCount = "EntranceLobbyCount";
    static constexpr auto RECEPTION_CHARACTER = "receptionChar";
    static constexpr auto checkCanTuto = "canTuto_{0}";
    static constexpr auto RUNGAME = "rungame_clear";
    static constexpr auto EARBACTERIA = "earbacteria_clear";
    static constexpr auto STICKER_ALL_ACQ_EFFECT_SHOW_KEY = "sticker_all_acq_effect_show_key";
    static constexpr auto STICKER_REWARD_INDEX = "stickerRewardIndex";
    static constexpr auto STICKER_ADDVALUE_ARR_INDEX = "addValueIndex";
    static constexpr auto NOTANIMAL_REWARD_BASEINDEX = "notAniamlIndexAddValue";

    void OnCreate() override;

    void SetCurrentMapData(SIcon iconData);
    void SetCurrentMapKind(EMapKind eMapKind);
    // True once after the board was left for a patient or the sticker book.
    bool CheckReturnToContentsSelect() { return std::exchange(_inGameToContentsSelect, false); }
    bool CheckFirstLogin();
    // The text with the patient's animal for {0} and colour for {1}, in lower case.
    std::string ForPatient(std::string_view format) const;
    std::string SkinName() const { return ForPatient("{0}_{1}"); }

    void AutoChangeChar();
    void ChangeChar(int index);
    std::vector<std::string> GetCharNameList() const { return _charNameList; }
    const std::string& GetCurrCharName() const { return _charNameList[CharIndex()]; }
    Asset<RigData> GetCharDataAsset() const { return _charDataAssetList[CharIndex()]; }

    // These throw for an animal that has no such pose.
    Asset<RigData> GetAnimalDataAsset() const { return ForAnimal(_animalDataAssetDict); }
    Asset<RigData> GetCureAnimalDataAsset() const { return ForAnimal(_cureAnimalDataAssetDict); }
    Asset<RigData> GetSurgeryAnimalDataAsset() const { return ForAnimal(_surgeryAnimalDataAssetDict); }
    // The patient's rigs that a department dresses it with as it goes, built meanwhile on another thread.
    void ReadAheadPatientRigs() const;
    Asset<RigData> GetHotelAnimalDataAsset() const { return ForAnimal(_hotelAnimalDataAssetDict); }

    // Dress a skeleton as the patient. The forms with skelUtility also give each bone a follower.
    using Skeleton = Ref<SkeletonAnimation>;
    static constexpr int kPatientOrder = 2;
    void InitializeAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, int order = kPatientOrder,
                                           bool flipX = false) const;
    void InitializeAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, BoneFollowers& skelUtility,
                                           int order = kPatientOrder, bool flipX = false) const;
    void InitializeCureAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, int order = kPatientOrder) const;
    void InitializeCureAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, BoneFollowers& skelUtility,
                                               int order = kPatientOrder) const;
    void InitializeSurgeryAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, int order = kPatientOrder) const;
    void InitializeSurgeryAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, BoneFollowers& skelUtility,
                                                  int order = kPatientOrder) const;
    void InitializeHotelAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, int order = kPatientOrder) const;
    void InitializeHotelAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, BoneFollowers& skelUtility,
                                                int order = kPatientOrder) const;
    static Ref<BoneFollower> FindCureAnimalBone(const BoneFollowers& bones, std::string_view boneName);
    // The patient's own pictures, which the scenes of a visit show one after another and none of them names, are held
    // from the board's choice until the board opens again: each scene then finds them uploaded, where it would read
    // them again in its first frames. They are asked for at once, to decode behind the move to the reception.
    void HoldPatientPictures();
    // Behind each move, since a scene on its way names only what its data does, and a page held but not shown for a
    // while may have gone.
    void ExpectPatientPictures() const;
    void LetGoOfPatientPictures() { _patientPictures.reset(); }

    // Each is true the first time ever.
    bool CanTutoRunGame();
    bool CanTutoEarBacteria();
    bool CanTutoPlay(std::string_view game);
    bool IsShownAllStickerEffect() const;
    void SaveIsShownAllStickerEffect();

    // The next sticker of the series, or -1 when it is used up.
    int GetStickerRewardIndex();
    int GetNotAnimalBaseIndex();
    int GetNotAnimalIndex() { return GetNotAnimalBaseIndex(); }

    std::string preScene;
    bool isClear = false;
    int pointerId = -1;
    bool testBool = false;
    Asset<SoundSourceData> cureSceneSoundSourceData;
    EMapKind eCurrentMapKind = EMapKind::Home;
    EActivityKind eActivityKind = EActivityKind::Eye;
    EAnimalKind eAnimalKind = EAnimalKind::Parrot;
    EColor eColor = EColor::Green;
    std::vector<SIcon> currentIconDataList;
    SIcon currIconData;
    bool isHomeToStickerBook = false;
    std::string lastEnterStickerBook = "StickerMap01";
    bool firstInHome = true;

private:
    using Registry = std::map<std::string, Asset<RigData>>;

    size_t CharIndex() const;
    Asset<RigData> ForAnimal(const Registry& registry) const;
    void Dress(Skeleton skeleton, Asset<RigData> pose, int order) const;

    static constexpr int _notAnimalRewardBaseIndex = 16;
    static constexpr std::array _addValueArr{8, 7, 8};

    bool _inGameToContentsSelect = false;
    std::vector<Asset<RigData>> _charDataAssetList;
    std::vector<std::string> _charNameList;
    Registry _animalDataAssetDict;
    Registry _cureAnimalDataAssetDict;
    Registry _surgeryAnimalDataAssetDict;
    Registry _hotelAnimalDataAssetDict;
    Asset<Atlas> _patientPictures;
};

// Shorthands for GameData::Instance().ForPatient and its animal.
inline std::string ForPatient(std::string_view format) { return GameData::Instance().ForPatient(format); }
inline EAnimalKind PatientKind() { return GameData::Instance().eAnimalKind; }
// Which entry of a pair of values or pictures is the patient's: the labrador's comes first.
inline size_t BreedIndex() { return PatientKind() == EAnimalKind::Labrador ? 0 : 1; }

}  // namespace Scripts::Common
