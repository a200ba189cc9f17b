#pragma once

#include "Module/HandsGuide/Scripts/HandsGuide.h"

namespace Brelo::Module::HandsGuide::Scripts {

// What the two hints that carry the hand between two spots share.
class HandsGuideDragBase : public SoundingHandsGuide {
public:
    static void Describe(Fields<HandsGuideDragBase>& fields);
    void OnCreate() override;
    void StartHandGuide() override;
    void StopHandGuide() override;

    float moveDuration = 1;
    float moveStartDelay = 0.3f;
    float spriteChangeDelay = 0.3f;
    Ref<GameObject> startSpot;
    Ref<GameObject> endSpot;
    Asset<Sprite> basicSpr;
    Asset<Sprite> holdSpr;
    Ref<TrailRenderer> trailRenderer;

protected:
    void Play() override;

    HintTrail _trail;
};

}  // namespace Brelo::Module::HandsGuide::Scripts
