#pragma once

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Ui/UiImage.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// The close-up panel of an activity, which zooms open over a dimmed room.
class IngamePopUp : public Component {
public:
    static void Describe(Fields<IngamePopUp>& fields);

    // Takes the back and the outline from the atlas, where it has them.
    void InitPopup(const Asset<Atlas>& atlas);
    Tween PopUp(Action endPopUp = {});
    Tween PopOut(Action endPopOut = {});

    Ref<GameObject> popUp;
    Ref<UiImage> popUpBackGround;
    Ref<SpriteRenderer> popUpBack, popUpOutLine;
    std::string popUpBackSpriteName, popUpOutLineSpriteName;
    float backGroundAlpha = 0.35f;
    float appearTime = 0.5f;
    float disappearTime = 0.5f;
    std::string popUpSoundKey, popOutSoundKey;

private:
    static constexpr float _minPopupSize = 0.01f;
};

}  // namespace Scripts::Common
