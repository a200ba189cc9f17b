/*
 * Keeps a short row of slots filled from a longer catalogue while the strip moves. The strip's x
 * goes to UpdateByPos, which carries end slots round to the other side, and Show refills each
 * moved slot and sets its state for the board's current map. The slot list stays in left-to-right
 * order, and an id doubles as the index into the catalogue.
 */
#include "Module/StickerBook/Scripts/StickerContents.h"

#include "Engine/Content/Fields.h"
#include "Module/Input/Scripts/InputManager.h"
#include "Module/StickerBook/Scripts/CustomSort.h"

namespace Brelo::Module::StickerBook {

REGISTER_COMPONENT(StickerContents);

void StickerContents::Describe(Fields<StickerContents>& fields) {
    fields.Required("stickerDataManager", &StickerContents::stickerDataManager)
        .Required("stickerResourceData", &StickerContents::stickerResourceData)
        .Required("stickerSlotPrf", &StickerContents::stickerSlotPrf)
        .Required("board", &StickerContents::board)
        .Required("stickerGenRoot", &StickerContents::stickerGenRoot)
        .Required("cellSize", &StickerContents::cellSize)
        .Optional("cellGap", &StickerContents::cellGap)
        .Required("cellCount", &StickerContents::cellCount);
}

void StickerContents::Init(StickerSlot::Listener onPress, StickerSlot::Listener onRelease) {
    _onPressSticker = std::move(onPress);
    _onReleaseSticker = std::move(onRelease);
    // The listeners are stored first because Show hands them to each slot. With 5 cells and 10
    // stickers the ids asked for are -2 to 2, shown as 8, 9, 0, 1, 2, so the middle slot starts on
    // sticker 0.
    for (int i = 0; i < cellCount; ++i) {
        const Ref<StickerSlot> slot = stickerSlotPrf.Instantiate(stickerGenRoot).GetComponent<StickerSlot>();
        slot->SetLocalPosition({Pitch() * i, 0});
        Show(*slot, i - cellCount / 2);
        _stickerSlotList.push_back(slot);
    }
    SortingUserInput();
}

void StickerContents::Show(StickerSlot& slot, int id) {
    const int count = static_cast<int>(stickerResourceData->datas.size());
    // The catalogue must not be empty. A negative id has a negative remainder, hence the second
    // modulo: with 10 stickers, -3 stays -3, then becomes 7.
    id = (id % count + count) % count;
    slot.Init(stickerResourceData->datas[id], _onPressSticker, _onReleaseSticker);
    SetStateByData(id, slot);
    slot.Object().name = std::to_string(id);
}

void StickerContents::SetStateByData(int id, StickerSlot& slot) {
    slot.SetState(stickerDataManager->GetStickerState(id, board->CurBoardData().id));
    SortingUserInput();
}

void StickerContents::RefreshSticker() {
    for (const Ref<StickerSlot>& slot : _stickerSlotList) SetStateByData(slot->Id(), *slot);
}

void StickerContents::UpdateByPos(float x) {
    // Floor rather than a plain cast, which would make the cell around zero twice as wide: with a
    // pitch of 2, x = -0.5 gives -1 and so one AddRight.
    const int cells = static_cast<int>(std::floor(x / Pitch()));
    for (; _addCount > cells; --_addCount) AddRight();
    for (; _addCount < cells; ++_addCount) AddLeft();
}

void StickerContents::PutBeside(StickerSlot& slot, const StickerSlot& neighbour, int side) {
    slot.SetLocalPosition(neighbour.LocalPosition() + Vec2(side * Pitch(), 0));
    Show(slot, neighbour.Id() + side);
    slot.Object().SetSiblingIndex(neighbour.Object().SiblingIndex());
}

void StickerContents::AddRight() {
    // Both ends are read before the rotation, which then puts the moved slot last.
    PutBeside(*_stickerSlotList.front(), *_stickerSlotList.back(), 1);
    std::ranges::rotate(_stickerSlotList, _stickerSlotList.begin() + 1);
}

void StickerContents::AddLeft() {
    PutBeside(*_stickerSlotList.back(), *_stickerSlotList.front(), -1);
    std::ranges::rotate(_stickerSlotList, _stickerSlotList.end() - 1);
}

StickerSlot& StickerContents::SetCenterSticker(int id) {
    const int middle = static_cast<int>(_stickerSlotList.size()) / 2;
    // Only the slots shift, not the strip, so _addCount still matches the strip's x. With 5 slots
    // and id 7 they show 5 to 9.
    const Vec2 shift(-_stickerSlotList[middle]->Position().x, 0);
    for (int k = 0; const Ref<StickerSlot>& slot : _stickerSlotList) {
        slot->SetPosition(slot->Position() + shift);
        Show(*slot, id + k++ - middle);
    }
    return *_stickerSlotList[middle];
}

void StickerContents::SetTouchable(bool touchable) {
    for (const Ref<StickerSlot>& slot : _stickerSlotList) slot->SetToucahble(touchable);
}

void StickerContents::SortingUserInput() { Input::InputManager::Instance().Sort(CustomSort()); }

}  // namespace Brelo::Module::StickerBook
