/*
 * Plays the sticker sequence as one routine: grow, hold, fly to the target, then report back. The
 * caller gets its callback after about four seconds, at the landing, and the popup switches itself
 * off right after that.
 */
#include "Scripts/05_ContentsSelect/StickerPopup.h"

#include "Engine/Content/Fields.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {

REGISTER_COMPONENT(StickerPopup);

void StickerPopup::Describe(Fields<StickerPopup>& fields) {
    fields.Required("stickerSR", &StickerPopup::stickerSR)
        .Required("darkBack", &StickerPopup::darkBack)
        .Required("stickerBundle", &StickerPopup::stickerBundle)
        .Required("stickerReachTarget", &StickerPopup::stickerReachTarget)
        .Required("tailParticle", &StickerPopup::tailParticle)
        .Required("reachParticlePref", &StickerPopup::reachParticlePref)
        .Optional("mask", &StickerPopup::mask)
        .Method("OnDarkBackGround", &StickerPopup::OnDarkBackGround);
}

void StickerPopup::StickerPopupEvent(Asset<Sprite> sprite, Action endCallback) {
    stickerBundle->SetActive(true);
    stickerSR->sprite = std::move(sprite);
    StartRoutine(CShow(endCallback));
}

Routine StickerPopup::CShow(Action endCallback) {
    // Grows from whatever scale the bundle has, which is 0.1 if an earlier run has shrunk it.
    co_await Tweens::Scale(stickerBundle, 1, 1);
    co_await Seconds(2);

    tailParticle->On();
    // Not awaited, so the shrinking runs alongside the jump; both take one second and end
    // together.
    Tweens::Scale(stickerBundle, 0.1f, 1);
    co_await Tweens::Jump(stickerBundle, stickerReachTarget->Position(), 0.5f, 1);

    reachParticlePref.Instantiate(stickerReachTarget->Position());
    tailParticle->Off();
    endCallback();
    SetActive(false);
}

}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
