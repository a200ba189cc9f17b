/*
 * Fills the board of patients, keeps it moving while idle and saves it for the next visit.
 * Patients are taken from the front of a queue, _allIconList, and one who leaves the board rejoins
 * it at the end. The saved board in GameData decides how a visit starts: when empty, a fresh board
 * is spawned, otherwise the old one is rebuilt and the last patient seen off. Both ways end by
 * opening the board to touches and starting the idle timer.
 */
#include "Scripts/05_ContentsSelect/IconController.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/CommonUtil.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {

REGISTER_COMPONENT(IconController);

void IconController::Describe(Fields<IconController>& fields) {
    using Self = IconController;
    fields.Required("iconPref", &Self::iconPref)
        .Required("iconAtlas", &Self::iconAtlas)
        .Required("stickerDataManager", &Self::stickerDataManager)
        .Required("stickerPopup", &Self::stickerPopup)
        .Required("heartIcon", &Self::heartIcon)
        .Required("heartParticlePref", &Self::heartParticlePref)
        .Required("heartTailParticle", &Self::heartTailParticle)
        .Required("rowScrollerList", &Self::rowScrollerList)
        .Required("tempDropDown", &Self::tempDropDown)
        .Required("tempCharDropDown", &Self::tempCharDropDown)
        .Method("StartIconEvent", &Self::StartIconEvent);
}

void IconController::OnCreate() {
    BuildHeartSequence();
    SetIdleScrolling();
    // The columns call back into the board, so they need this link before any icon is spawned.
    for (const Ref<IconRowScroller>& column : rowScrollerList) column->iconController = this;
    MakeTestDropDownList();
}

void IconController::CheckIconActing() {
    GameData& game = GameData::Instance();
    if (std::exchange(game.testBool, false)) {
        // A tester's patient was never on the board. Left set, its cure would reward the next patient who is abandoned.
        game.isClear = false;
        game.currentIconDataList.clear();
    }
    if (!game.currentIconDataList.empty()) return WelcomeBack();
    SpawnInitIcons();
    // The twelve icons start 0.1 seconds apart, so touches open after about 1.2 seconds, well
    // before the first idle scroll at 5.
    StartRoutine(PlayInitIcon());
    PlayIdleScrolling();
}

void IconController::SpawnInitIcons() {
    SpawnColumnIcon(0, _allIconList, true);
    SpawnColumnIcon(1, _allIconList, false);
    SpawnColumnIcon(2, _allIconList, false);
    // By now nine patients have left the queue, so only the rest are shuffled. This decides the
    // hidden bottom row and everyone who scrolls in later.
    CommonUtil::ShuffleList(_allIconList);
    SpawnColumnIcon(3, _allIconList, true);
}

// Fills one row, indexY, across the three columns.
void IconController::SpawnColumnIcon(int indexY, std::vector<SIcon>& iconDataList, bool startScaleOne) {
    for (int indexX = 0; indexX < kColumnCount; ++indexX) {
        // Must come before SpawnIcon, which takes this patient off the list.
        GameData::Instance().currentIconDataList.push_back(iconDataList.at(0));
        AppendIcon(indexX, SpawnIcon(indexX, indexY, iconDataList, startScaleOne));
    }
}

// Each SpawnIcon shortens the saved list itself, so the next call goes on with the next row. Rows
// have to be restored from 0 to 3, after which the twelve saved entries are used up.
void IconController::SpawnUseCurrentIconDataList(int indexY, bool startScaleOne) {
    for (int indexX = 0; indexX < kColumnCount; ++indexX) {
        const Ref<StageIcon> icon = SpawnIcon(indexX, indexY, GameData::Instance().currentIconDataList, startScaleOne);
        // The queue starts as the full catalogue. Without this, a patient on the board could come
        // in a second time.
        std::erase(_allIconList, icon->iconData);
        AppendIcon(indexX, icon);
    }
}

// Adding at the bottom, row by row from the top, keeps both the column and _initAnimIconList in
// slot order; the cure animation looks its icon up there by slot.
void IconController::AppendIcon(int indexX, Ref<StageIcon> icon) {
    rowScrollerList.at(indexX)->AddIcon(icon, IconRowScroller::kBottom);
    _initAnimIconList.push_back(icon);
}

Ref<StageIcon> IconController::SpawnIcon(int indexX, int indexY, std::vector<SIcon>& iconDataList, bool startScaleOne) {
    // A copy, since the entry is erased below. An empty list throws here.
    const SIcon patient = iconDataList.at(0);
    const Ref<IconRowScroller> column = rowScrollerList.at(indexX);
    const Vec2 place(_spawnPosX.at(indexX), _spawnPosY.at(indexY));
    const Ref<StageIcon> icon = iconPref.Instantiate(place, column->Object().Child(0)).GetComponent<StageIcon>();
    // A brown poodle with a bone problem gives "contents_b_icon_bone_poodle_brown".
    const std::string spriteName = fmt::format(_iconNameBase, LowerName(patient.activityKind),
                                               LowerName(patient.animalKind), LowerName(patient.color));
    icon->InitIcon(this, column, patient, spriteName, startScaleOne);
    iconDataList.erase(iconDataList.begin());
    return icon;
}

Ref<StageIcon> IconController::RespawnIcon(SIcon iconData, int indexX, bool isUp) {
    // Joining before the next one is taken means the queue is never empty here. The new icon is
    // placed in the bottom row when moving up, else in the top row, and the caller has to add it
    // to its column.
    _allIconList.push_back(iconData);
    return SpawnIcon(indexX, isUp ? _rowCount - 1 : 0, _allIconList, true);
}

void IconController::SaveCurrIconDatas() {
    std::vector<SIcon>& saved = GameData::Instance().currentIconDataList;
    saved.resize(_rowCount * kColumnCount);
    for (int slot = 0; slot < std::ssize(saved); ++slot) {
        // Slot 7 is column 1, row 2. This is the order in which SpawnUseCurrentIconDataList reads
        // the list back.
        saved[slot] = rowScrollerList.at(slot % kColumnCount)->GetStageIcon(slot / kColumnCount);
    }
}

Routine IconController::PlayInitIcon() {
    for (const Ref<StageIcon>& icon : _initAnimIconList) {
        icon->PlayScaleEvent();
        co_await Seconds(_waitAnimInterval);
    }
    ActiveMonitorIcon(true);
}

void IconController::ActiveMonitorIcon(bool active) {
    for (const Ref<IconRowScroller>& column : rowScrollerList) {
        column->ActiveInput(active);
        column->SetIconsTouchable(active);
    }
    ContentsSelectScene::instance->SetTouchBlock(false);
}

void IconController::SetIdleScrolling() {
    // Ends an earlier timer first, so that two never scroll the columns at once. The new one
    // waits, paused, for PlayIdleScrolling.
    _idleIconSeq.Kill();
    _idleIconSeq = Sequence(this)
                       .AppendInterval(5)
                       .AppendCallback(this, &IconController::ScrollNextColumn)
                       .SetLoops(kEndless)
                       .Pause();
}

// _rowIndex counts columns: 0, 1, 2 and back to 0. With a step every 5 seconds, each column moves
// once in 15.
void IconController::ScrollNextColumn() {
    rowScrollerList.at(_rowIndex)->IconIdleScroll();
    _rowIndex = (_rowIndex + 1) % kColumnCount;
}

void IconController::PlayIdleScrolling() {
    if (!selectIcon) _idleIconSeq.Play();
}

// An endless timer has no end to be taken to, so `complete` makes no difference.
void IconController::KillIdleScrolling(bool /*complete*/) { _idleIconSeq.Kill(); }

void IconController::MakeTestDropDownList() {
    testList = Catalogue();
    std::ranges::sort(testList, MyListSorter());
    // "None" takes option 0, so option n stands for testList[n - 1]. The list must keep its order
    // once the menu is built.
    std::vector<std::string> patients{"None"};
    for (const SIcon& patient : testList) patients.push_back(MakeTranslateList(patient));
    tempDropDown->SetOptions(std::move(patients));
    tempDropDown->onValueChanged.Add(this, &IconController::OnTestPatientChosen);

    std::vector<std::string> receptionists = GameData::Instance().GetCharNameList();
    receptionists.insert(receptionists.begin(), "None");
    tempCharDropDown->SetOptions(std::move(receptionists));
    tempCharDropDown->onValueChanged.Add(this, [](int option) {
        // The same shift: option 1 is character 0.
        if (option > 0) GameData::Instance().ChangeChar(option - 1);
    });
}

void IconController::OnTestPatientChosen(int option) {
    if (option == 0) return;
    GameData& game = GameData::Instance();
    // Tells CheckIconActing on the way back to drop the saved board and start afresh.
    game.testBool = true;
    game.SetCurrentMapData(testList.at(option - 1));
    game.SetCurrentMapKind(EMapKind::Reception);
    UISetter::OnMoveToScene(GameData::Reception);
}

std::string IconController::MakeTranslateList(SIcon iconData) {
    // The labels are looked up by enum value, so each table must follow the order of its enum. The
    // value 0 in all three gives "피부_앵무새_파랑"; a value past the end of a table throws.
    static constexpr std::array kActivities{"피부",   "눈",   "치아", "감기",   "귀",    "열사병",
                                            "식모증", "분만", "뼈",   "소화기", "호텔링"};
    static constexpr std::array kAnimals{"앵무새", "레브라도", "푸들", "페르시안", "쇼테어", "토끼", "도마뱀"};
    static constexpr std::array kColors{"파랑", "초록", "갈색", "노랑", "회색", "흰색", "혼합"};
    return fmt::format("{}_{}_{}", kActivities.at(static_cast<size_t>(iconData.activityKind)),
                       kAnimals.at(static_cast<size_t>(iconData.animalKind)),
                       kColors.at(static_cast<size_t>(iconData.color)));
}

}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
