/*
 * Keeps what outlives a scene: the current patient and map, the rigs, and the progress stored in
 * Preferences. OnCreate fills the rig tables; SetCurrentMapData picks the patient, and the
 * skeleton initialisers then look its animal up in one of those tables and dress it in the skin
 * named after animal and colour. The chosen character, the first-time marks and the sticker series
 * are read from Preferences at each call, so they carry over between runs.
 */
#include "Scripts/Common/GameData.h"

#include <set>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Storage/Preferences.h"

namespace Scripts::Common {

namespace {

// Opens the sticker series, and also ends the values of GetNotAnimalBaseIndex, which run from 16
// to 22.
constexpr int kFirstReward = 23;
constexpr int kLastSticker = 37;

Asset<RigData> LoadRig(std::string_view folderAndPrefix, std::string_view name) {
    // For example, "common04_cure/cure_" and "poodle" give
    // Design/spine_export/common04_cure/cure_poodle_SkeletonData.
    return LoadAsset<RigData>(fmt::format("Design/spine_export/{}{}_SkeletonData", folderAndPrefix, name));
}

// A stored position in a list; one out of range reads as 0.
size_t StoredIndex(const std::string& key, size_t count) {
    const int index = Preferences::GetInt(key);
    return index >= 0 && size_t(index) < count ? index : 0;
}

// Stored at once: a kill just after must not bring the first time back.
bool IsFirstTime(const std::string& key) {
    // The key's presence is the mark; its value is not read.
    if (Preferences::HasKey(key)) return false;
    Preferences::SetInt(key, 1);
    Preferences::Flush();
    return true;
}

}  // namespace

void GameData::OnCreate() {
    PersistentSingleton::OnCreate();
    pointerId = 0;

    _charNameList = {"bob", "donna", "jack", "bell", "rou", "martha", "jackson", "tom"};
    // Sorted before the rigs load, so that one index fits both lists. That index is also what
    // Preferences holds: bell is 0 and bob 1, and a new name that sorts earlier would shift a
    // stored choice.
    std::ranges::sort(_charNameList);
    for (const std::string& name : _charNameList) _charDataAssetList.push_back(LoadRig("00_common/", name));

    for (const std::string name :
         {"labrador", "lizard", "parrot", "persian", "poodle", "rabbit", "shorthair", "baby"}) {
        // The keys are lower case because ForAnimal looks up the animal's lower-case name.
        _animalDataAssetDict[name] = LoadRig("00_common/", name);
        _cureAnimalDataAssetDict[name] = LoadRig("common04_cure/cure_", name);
        // The baby gets no hotel rig, so asking for one throws, as it does for a surgery rig of an
        // animal outside the three below.
        if (name != "baby") _hotelAnimalDataAssetDict[name] = LoadRig("game11_hotel/", name);
    }
    for (const std::string name : {"labrador", "poodle", "parrot"}) {
        _surgeryAnimalDataAssetDict[name] = LoadRig("common05_surgery_hospitalize/surgery_", name);
    }
}

void GameData::SetCurrentMapData(SIcon iconData) {
    currIconData = iconData;
    eActivityKind = iconData.activityKind;
    eAnimalKind = iconData.animalKind;
    eColor = iconData.color;
}

void GameData::HoldPatientPictures() {
    // The skin's atlas, which the rig's pictures come from, is named after the rig; reading it alone spares the board's
    // frame the rig's own files, which the reception reads as it loads.
    const std::string atlas = GetAnimalDataAsset()->Path() + "." + SkinName();
    // Without such an atlas this lets go of the former patient's pictures, and the call below
    // returns at once.
    _patientPictures = Content::Exists(atlas + std::string(Atlas::kEnding)) ? LoadAsset<Atlas>(atlas) : nullptr;
    ExpectPatientPictures();
}

void GameData::ExpectPatientPictures() const {
    if (!_patientPictures) return;
    std::set<const Texture*> pages;
    for (const std::string& name : _patientPictures->Names()) {
        const Asset<Sprite> picture = _patientPictures->Find(name);
        // Many pictures share a page. The insertion succeeds only for a texture not met before, so
        // each page is asked for once, through the first picture found on it.
        if (picture && picture->texture && pages.insert(picture->texture.get()).second) ExpectPageOf(*picture);
    }
}

void GameData::SetCurrentMapKind(EMapKind eMapKind) {
    eCurrentMapKind = eMapKind;
    switch (eMapKind) {
        case EMapKind::Home:
            // Going home drops the board's queue and cancels a pending return to the board.
            currentIconDataList.clear();
            _inGameToContentsSelect = false;
            return;
        // The flag stays as it is here, so CheckReturnToContentsSelect can still read and clear
        // it.
        case EMapKind::ContentsSelect: return;
        case EMapKind::Reception:
        case EMapKind::Reward: _inGameToContentsSelect = true; return;
        default: throw std::out_of_range(fmt::format("eMapKind: {}", static_cast<int>(eMapKind)));
    }
}

std::string GameData::ForPatient(std::string_view format) const {
    // A green parrot turns "{0}_{1}" into "parrot_green". The lower case covers the format's own
    // letters too, so it cannot carry capitals into a path.
    return ToLower(fmt::format(fmt::runtime(format), EnumName(eAnimalKind), EnumName(eColor)));
}

size_t GameData::CharIndex() const { return StoredIndex(RECEPTION_CHARACTER, _charNameList.size()); }

void GameData::AutoChangeChar() {
    // With eight names, 7 is followed by 0. The first call ever picks 0 instead of stepping past
    // it.
    ChangeChar(Preferences::HasKey(RECEPTION_CHARACTER) ? (CharIndex() + 1) % _charNameList.size() : 0);
}

void GameData::ChangeChar(int index) {
    // Stored without a range check; CharIndex reads an index outside the list as 0.
    Preferences::SetInt(RECEPTION_CHARACTER, index);
    Preferences::Flush();
}

void GameData::ReadAheadPatientRigs() const {
    for (const Registry* registry : {&_cureAnimalDataAssetDict, &_surgeryAnimalDataAssetDict}) {
        const auto rig = registry->find(LowerName(eAnimalKind));
        // An animal without a surgery rig is passed over here, where ForAnimal would throw.
        if (rig != registry->end()) rig->second->ReadAhead();
    }
}

Asset<RigData> GameData::ForAnimal(const Registry& registry) const {
    const auto pose = registry.find(LowerName(eAnimalKind));
    if (pose == registry.end()) throw std::out_of_range("the " + LowerName(eAnimalKind) + " has no such pose");
    return pose->second;
}

void GameData::Dress(Skeleton skeleton, Asset<RigData> pose, int order) const {
    skeleton->Initialize(std::move(pose), SkinName());
    skeleton->sortingOrder = order;
}

void GameData::InitializeAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, int order, bool flipX) const {
    animalSkeletonAnim->flipX = flipX;
    Dress(animalSkeletonAnim, GetAnimalDataAsset(), order);
}

void GameData::InitializeAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, BoneFollowers& skelUtility, int order,
                                                 bool flipX) const {
    InitializeAnimalSkeletonAnimation(animalSkeletonAnim, order, flipX);
    // The caller's list is replaced, not added to.
    skelUtility = animalSkeletonAnim->Followers();
}

void GameData::InitializeCureAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, int order) const {
    Dress(animalSkeletonAnim, GetCureAnimalDataAsset(), order);
}

void GameData::InitializeCureAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, BoneFollowers& skelUtility,
                                                     int order) const {
    InitializeCureAnimalSkeletonAnimation(animalSkeletonAnim, order);
    skelUtility = animalSkeletonAnim->Followers();
}

void GameData::InitializeSurgeryAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, int order) const {
    Dress(animalSkeletonAnim, GetSurgeryAnimalDataAsset(), order);
}

void GameData::InitializeSurgeryAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, BoneFollowers& skelUtility,
                                                        int order) const {
    InitializeSurgeryAnimalSkeletonAnimation(animalSkeletonAnim, order);
    skelUtility = animalSkeletonAnim->Followers();
}

void GameData::InitializeHotelAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, int order) const {
    Dress(animalSkeletonAnim, GetHotelAnimalDataAsset(), order);
}

void GameData::InitializeHotelAnimalSkeletonAnimation(Skeleton animalSkeletonAnim, BoneFollowers& skelUtility,
                                                      int order) const {
    InitializeHotelAnimalSkeletonAnimation(animalSkeletonAnim, order);
    skelUtility = animalSkeletonAnim->Followers();
}

Ref<BoneFollower> GameData::FindCureAnimalBone(const BoneFollowers& bones, std::string_view boneName) {
    const auto found =
        std::ranges::find_if(bones, [&](const Ref<BoneFollower>& bone) { return bone->boneName == boneName; });
    // Null when no bone has that name, so callers have to check.
    return found == bones.end() ? nullptr : *found;
}

// Asking uses the answer up: the key is stored before true is returned, so the next call gives
// false, even in a later run. Ask only when the thing is about to be shown.
bool GameData::CheckFirstLogin() { return IsFirstTime(enterLobbyCount); }
bool GameData::CanTutoRunGame() { return IsFirstTime(RUNGAME); }
bool GameData::CanTutoEarBacteria() { return IsFirstTime(EARBACTERIA); }
bool GameData::CanTutoPlay(std::string_view game) { return IsFirstTime(fmt::format(checkCanTuto, game)); }
// Unlike the questions above, this one only looks; SaveIsShownAllStickerEffect sets the mark.
bool GameData::IsShownAllStickerEffect() const { return Preferences::HasKey(STICKER_ALL_ACQ_EFFECT_SHOW_KEY); }

void GameData::SaveIsShownAllStickerEffect() {
    if (IsShownAllStickerEffect()) return Log::Warning("이미 출력되었습니다");
    Preferences::SetString(STICKER_ALL_ACQ_EFFECT_SHOW_KEY, "shown");
    Preferences::Flush();
}

// Walks the stickers 16 to 37, each once, by steps of 8, 7 and 8. From 23 it goes to 31; 31 + 7 =
// 38 is past the end, so the base index supplies 16; then 16 + 8 = 24, 24 + 8 = 32, and 39 gives
// way to 17. It ends after 30, when the base values have run out.
int GameData::GetStickerRewardIndex() {
    if (!Preferences::HasKey(STICKER_REWARD_INDEX)) {
        Preferences::SetInt(STICKER_REWARD_INDEX, kFirstReward);
        return kFirstReward;
    }
    if (!Preferences::HasKey(STICKER_ADDVALUE_ARR_INDEX)) Preferences::SetInt(STICKER_ADDVALUE_ARR_INDEX, 0);

    const size_t step = StoredIndex(STICKER_ADDVALUE_ARR_INDEX, _addValueArr.size());
    // Added in 64 bits, so a very large stored value cannot overflow.
    std::int64_t candidate = std::int64_t{Preferences::GetInt(STICKER_REWARD_INDEX)} + _addValueArr[step];
    if (candidate > kLastSticker) candidate = GetNotAnimalBaseIndex();
    // Nothing is stored on this path, so later calls give -1 again.
    if (candidate < 0) return -1;
    Preferences::SetInt(STICKER_REWARD_INDEX, candidate);
    // The step advances even when the base index supplied the sticker; the 8 that follows 16
    // depends on it.
    Preferences::SetInt(STICKER_ADDVALUE_ARR_INDEX, (step + 1) % _addValueArr.size());
    return candidate;
}

// Each successful call uses up a value, and GetStickerRewardIndex draws on the same ones, so a
// call from elsewhere takes a sticker out of its series.
int GameData::GetNotAnimalBaseIndex() {
    const bool begun = Preferences::HasKey(NOTANIMAL_REWARD_BASEINDEX);
    const std::int64_t next =
        begun ? std::int64_t{Preferences::GetInt(NOTANIMAL_REWARD_BASEINDEX)} + 1 : _notAnimalRewardBaseIndex;
    // After 22 the next would be 23, which the series has already given as its first. The stored
    // 22 stays, so the answer remains -1.
    if (next == kFirstReward || next < 0 || next > kLastSticker) return -1;
    Preferences::SetInt(NOTANIMAL_REWARD_BASEINDEX, next);
    return next;
}

}  // namespace Scripts::Common
