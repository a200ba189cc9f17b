/*
 * Declares the base of a sliding tray, whose derived class owns the items and calls the protected
 * steps. Park must come before TrayIn or TrayOut, and LayOut before SpawnAll, because the later
 * calls read the positions that the earlier ones store.
 */
#pragma once

#include "Engine/Content/Prefab.h"
#include "Engine/Graphics/Atlas.h"
#include "Scripts/Common/TrayObjectBase.h"

namespace Scripts::Common {

// What the two trays share: a column of items that slides in from the right edge.
class SlidingTray : public Component {
public:
    static void Describe(Fields<SlidingTray>& fields);

    void TrayIn(Action endCallback = {});
    void TrayOut(Action endCallback = {});
    void SetAllTouchable(bool active, int exceptIndex = -1);
    GameObject& SpawnObject(int index);

    Prefab onTrayObjectPref;
    int spawnCount = 3;
    float inScenePosX = 0;
    float spawnPosX = 0;
    float topBottomPadding = 0.5f;
    std::vector<std::string> spriteNameList;
    std::string inSoundKey, outSoundKey, selectSoundKey, returnSoundKey, guideScaleSoundKey;
    // Results of LayOut, in the tray's local space.
    float startPosY = 0, totalY = 0, intervalY = 0;
    float inSceneX = 0, outSceneX = 0;

protected:
    // Returned by reference because SpawnAll appends to it.
    virtual std::vector<Ref<GameObject>>& Items() = 0;
    void Park(float beyondEdge);
    void LayOut(const Asset<Atlas>& atlas, std::string_view spriteName);
    void SpawnAll();
};

}  // namespace Scripts::Common
