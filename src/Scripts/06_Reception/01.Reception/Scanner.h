#pragma once

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Scripts/Common/Prelude.h"

namespace Pomuru_Vetaria::Scripts::_06_Reception {

class IDCard;

// Reads the card that is dropped on it, and shows the patient on its monitor.
class Scanner : public Component {
public:
    static void Describe(Fields<Scanner>& fields);
    void OnCreate() override { animalIcon->color = kClear; }
    void OnFirstFrame() override;

    void OnIDCard(Ref<IDCard> card);

    Ref<SkeletonAnimation> scannerAnim, monitorAnim;
    Ref<SpriteRenderer> animalIcon;
    Asset<Atlas> iconAtlas;

private:
    Routine COnIDCard();

    Ref<IDCard> _idCard;
    TrackEntry _track;
};

}  // namespace Pomuru_Vetaria::Scripts::_06_Reception
