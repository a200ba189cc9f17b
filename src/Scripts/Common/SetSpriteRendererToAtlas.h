#pragma once

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Common/Prelude.h"

namespace Pomuru_Vetaria::Scripts::Common {

// Gives its sprite renderer a sprite of an atlas on the first frame.
class SetSpriteRendererToAtlas : public Component {
public:
    static void Describe(Fields<SetSpriteRendererToAtlas>& fields);
    void OnCreate() override { _objectSr = GetComponent<SpriteRenderer>(); }
    void OnFirstFrame() override;

    Asset<Atlas> atlas;
    std::string spriteName;

private:
    Ref<SpriteRenderer> _objectSr;
};

}  // namespace Pomuru_Vetaria::Scripts::Common
