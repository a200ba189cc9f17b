#pragma once

#include "Engine/Content/Prefab.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Common/LoopParticleOnOff.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {

// Shows the sticker that a cure has earned, and flies it into the sticker book.
class StickerPopup : public Component {
public:
    static void Describe(Fields<StickerPopup>& fields);

    void StickerPopupEvent(Asset<Sprite> sprite, Action endCallback);
    void OnDarkBackGround() { Tweens::Fade(darkBack, 0.35f, 0.5f); }

    Ref<SpriteRenderer> stickerSR, darkBack;
    Ref<GameObject> stickerBundle, stickerReachTarget;
    // Optional, and left alone by the popup.
    Ref<GameObject> mask;
    Ref<LoopParticleOnOff> tailParticle;
    Prefab reachParticlePref;

private:
    Routine CShow(Action endCallback);
};

}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
