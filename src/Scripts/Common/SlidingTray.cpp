/*
 * Places a tray beyond the right edge, fills it with a column of items and slides it in and out.
 * Park fixes the two x positions that TrayIn and TrayOut move between, and LayOut derives the
 * spacing that SpawnObject uses for each item. The items live in the derived class and are reached
 * through Items.
 */
#include "Scripts/Common/SlidingTray.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/UISetter.h"

namespace Scripts::Common {

void SlidingTray::Describe(Fields<SlidingTray>& fields) {
    using Self = SlidingTray;
    fields.Required("onTrayObjectPref", &Self::onTrayObjectPref).Required("inScenePosX", &Self::inScenePosX);
    fields.Optional("spawnCount", &Self::spawnCount).Optional("spawnPosX", &Self::spawnPosX);
    fields.Optional("topBottomPadding", &Self::topBottomPadding).Optional("spriteNameList", &Self::spriteNameList);
    fields.Optional("inSoundKey", &Self::inSoundKey).Optional("outSoundKey", &Self::outSoundKey);
    fields.Optional("selectSoundKey", &Self::selectSoundKey).Optional("returnSoundKey", &Self::returnSoundKey);
    fields.Optional("guideScaleSoundKey", &Self::guideScaleSoundKey);
}

void SlidingTray::Park(float beyondEdge) {
    inSceneX = inScenePosX;
    outSceneX = RealSize().x + beyondEdge;
    SetPosition({outSceneX, 0.26f});
}

void SlidingTray::LayOut(const Asset<Atlas>& atlas, std::string_view spriteName) {
    const Ref<SpriteRenderer> tray = GetComponent<SpriteRenderer>();
    UISetter::SetSprite(tray, atlas, spriteName);
    // With a sprite 7 high, padding 0.5 and three items, totalY is 6, intervalY 2 and startPosY
    // 2.5, so the items sit at 2.5, 0.5 and -1.5.
    totalY = tray->LocalBounds().Size().y - 2 * topBottomPadding;
    intervalY = totalY / spawnCount;
    startPosY = totalY / 2 - topBottomPadding;
}

void SlidingTray::SpawnAll() {
    for (int i = 0; i < spawnCount; ++i) Items().push_back(SpawnObject(i));
}

GameObject& SlidingTray::SpawnObject(int index) {
    GameObject& object = onTrayObjectPref.Instantiate(this);
    object.SetLocalPosition({spawnPosX, startPosY - intervalY * index});
    TrayObjectBase& item = *object.GetComponent<TrayObjectBase>();
    // A list that isn't empty needs a name for each index spawned, or at() throws.
    if (!spriteNameList.empty()) item.spriteName = spriteNameList.at(index);
    item.myIndex = index;
    item.parentTray = Object();
    item.selectSoundKey = selectSoundKey;
    // An empty key keeps the item's own return sound, while the select sound is overwritten even
    // by an empty key.
    if (!returnSoundKey.empty()) item.returnSoundKey = returnSoundKey;
    return object;
}

void SlidingTray::TrayIn(Action endCallback) {
    PlaySound(inSoundKey);
    Tweens::MoveX(this, inSceneX, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this, endCallback] {
        // Touch is given before the callback, so the callback can take it away again.
        SetAllTouchable(true);
        endCallback();
    });
}

void SlidingTray::TrayOut(Action endCallback) {
    PlaySound(outSoundKey);
    Tweens::MoveX(this, outSceneX, 1).SetEase(Ease::InBack).OnComplete(endCallback);
}

void SlidingTray::SetAllTouchable(bool active, int exceptIndex) {
    for (int i = 0; i < std::ssize(Items()); ++i) {
        // Entries may be empty and are skipped. The default exceptIndex of -1 matches no item.
        if (i != exceptIndex && Items()[i]) Items()[i]->GetComponent<TrayObjectBase>()->SetTouchable(active);
    }
}

}  // namespace Scripts::Common
