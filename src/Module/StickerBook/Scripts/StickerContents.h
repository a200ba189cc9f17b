#pragma once

#include "Module/StickerBook/Scripts/StickerBoard.h"
#include "Module/StickerBook/Scripts/StickerSlot.h"

namespace Brelo::Module::StickerBook {

// The moving part of the strip. A few slots show the whole catalogue in a loop: one that leaves at one end comes back
// at the other with another sticker.
class StickerContents : public Component {
public:
    static void Describe(Fields<StickerContents>& fields);

    void Init(StickerSlot::Listener onPress, StickerSlot::Listener onRelease);
    void RefreshSticker();
    void SetStateByData(int id, StickerSlot& slot);
    // Recycles slots for the strip's new x.
    void UpdateByPos(float x);
    void AddRight();
    void AddLeft();
    // Brings that sticker's slot to the middle of the screen at once.
    StickerSlot& SetCenterSticker(int id);
    // From left to right.
    const std::vector<Ref<StickerSlot>>& GetSlotList() const { return _stickerSlotList; }
    void SetTouchable(bool touchable);
    void SortingUserInput();

    Ref<StickerDataManager> stickerDataManager;
    Asset<StickerResourceData> stickerResourceData;
    Prefab stickerSlotPrf;
    Ref<StickerBoard> board;
    Ref<GameObject> stickerGenRoot;
    float cellSize = 1;
    float cellGap = 0;
    int cellCount = 0;

private:
    float Pitch() const { return cellSize + cellGap; }
    // The id wraps round the catalogue.
    void Show(StickerSlot& slot, int id);
    // Side is 1 for the neighbour's right and -1 for its left.
    void PutBeside(StickerSlot& slot, const StickerSlot& neighbour, int side);

    StickerSlot::Listener _onPressSticker, _onReleaseSticker;
    std::vector<Ref<StickerSlot>> _stickerSlotList;
    int _addCount = 0;
};

}  // namespace Brelo::Module::StickerBook
