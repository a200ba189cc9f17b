#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// A shape that shows or hides the renderers that ask for it (Renderer::maskInteraction). Masks add up.
class SpriteMask : public Component {
public:
    // From this order on lie the transitions, in which a scene's masks must cut no holes.
    static constexpr int kFirstCoverOrder = 30000;

    static void Describe(Fields<SpriteMask>& fields);

    SpriteMask();
    // Scene data that gives a range need not also switch it on.
    void OnLoaded() override;

    bool Covers(int order) const {
        return isCustomRangeActive ? order > backSortingOrder && order <= frontSortingOrder : order < kFirstCoverOrder;
    }
    // Acts only on the orders above `back`, up to and including `front`.
    void SetRange(int back, int front);

    Asset<Sprite> sprite;
    // The shape is where the sprite's alpha is above this.
    float alphaCutoff = 0.5f;
    bool isCustomRangeActive = false;
    int backSortingOrder = 0;
    int frontSortingOrder = 0;
};

}  // namespace Engine
