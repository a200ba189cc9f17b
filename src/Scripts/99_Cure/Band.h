#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Common/GrabObjectBase.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

// The sticking plaster.
class Band : public GrabObjectBase {
public:
    static void Describe(Fields<Band>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;

    // Blinks where the plaster belongs while it is held.
    Ref<SpriteRenderer> bandGuide;
    std::string stickSoundKey;

private:
    Tween _bandGuideSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
