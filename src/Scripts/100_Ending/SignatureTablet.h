#pragma once

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Scripts/Common/Prelude.h"

namespace Pomuru_Vetaria::Scripts::_100_Ending {

// The patient's chart: its portrait, what was wrong, that it is well now, and a box to tick for each of the two.
class SignatureTablet : public Component {
public:
    static void Describe(Fields<SignatureTablet>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    Tween InScene() { return Tweens::MoveX(this, 3.12f, 0.5f).SetEase(Ease::OutBack); }
    Tween OutScene() { return Tweens::MoveX(this, _initPosX, 0.5f).SetEase(Ease::InBack); }
    void PlayCheck(int index) { checkSkelAnim.at(index)->timeScale = 1; }

    Asset<Atlas> iconAtlas;
    Ref<SpriteRenderer> animalIcon, pictoActivity, pictoSmile;
    // Held at time scale 0 until they are ticked.
    std::vector<Ref<SkeletonAnimation>> checkSkelAnim;

private:
    static constexpr auto _animalIconName = "icon_{0}_{1}_{2}";
    static constexpr auto _pictoActivityName = "ending_f_pictogram_{0}";
    static constexpr auto _pictoSmileName = "ending_f_smile_{0}";

    float _initPosX = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_100_Ending
