/*
 * Shows and hides a window together with the background behind it. PopUp switches both on and
 * animates them in; PopOut animates them out and switches each off at its own end.
 */
#include "Scripts/Common/IngamePopUp.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/UISetter.h"

namespace Scripts::Common {

REGISTER_COMPONENT(IngamePopUp);

void IngamePopUp::Describe(Fields<IngamePopUp>& fields) {
    using Self = IngamePopUp;
    fields.Required("popUp", &Self::popUp).Required("popUpBackGround", &Self::popUpBackGround);
    fields.Optional("popUpBack", &Self::popUpBack).Optional("popUpBackSpriteName", &Self::popUpBackSpriteName);
    fields.Optional("popUpOutLine", &Self::popUpOutLine)
        .Optional("popUpOutLineSpriteName", &Self::popUpOutLineSpriteName);
    fields.Optional("backGroundAlpha", &Self::backGroundAlpha);
    fields.Optional("appearTime", &Self::appearTime).Optional("disappearTime", &Self::disappearTime);
    fields.Optional("popUpSoundKey", &Self::popUpSoundKey).Optional("popOutSoundKey", &Self::popOutSoundKey);
}

void IngamePopUp::InitPopup(const Asset<Atlas>& atlas) {
    if (!atlas) return;
    // A name that the atlas lacks leaves that picture as it is.
    if (atlas->Find(popUpBackSpriteName)) UISetter::SetSprite(popUpBack, atlas, popUpBackSpriteName);
    if (atlas->Find(popUpOutLineSpriteName)) UISetter::SetSprite(popUpOutLine, atlas, popUpOutLineSpriteName);
}

Tween IngamePopUp::PopUp(Action endPopUp) {
    // Shrunk before it is switched on, so that it cannot appear at its old size.
    popUp->SetLocalScale(_minPopupSize);
    popUp->SetActive(true);
    popUpBackGround->SetActive(true);
    PlaySound(popUpSoundKey);
    return Sequence(this)
        .Append(Tweens::Scale(popUp, 1, appearTime).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(popUpBackGround, backGroundAlpha, appearTime))
        .OnComplete(endPopUp);
}

Tween IngamePopUp::PopOut(Action endPopOut) {
    PlaySound(popOutSoundKey);
    const Tween shrink =
        Tweens::Scale(popUp, 0, disappearTime).SetEase(Ease::InBack).OnComplete(this, [this, endPopOut] {
            // endPopOut hangs on the shrinking, not on the whole sequence, so it finds the window
            // off but must not count on the background being off yet.
            popUp->SetActive(false);
            endPopOut();
        });
    const Tween clear =
        Tweens::Fade(popUpBackGround, 0, disappearTime).OnComplete(this, [this] { popUpBackGround->SetActive(false); });
    return Sequence(this).Append(shrink).Join(clear);
}

}  // namespace Scripts::Common
