/*
 * Looks up spriteName in the atlas on the first frame and gives the sprite to the renderer that
 * OnCreate fetched from the same object; content must supply both fields.
 */
#include "Scripts/Common/SetSpriteRendererToAtlas.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/UISetter.h"

namespace Pomuru_Vetaria::Scripts::Common {

REGISTER_COMPONENT(SetSpriteRendererToAtlas);

void SetSpriteRendererToAtlas::Describe(Fields<SetSpriteRendererToAtlas>& fields) {
    fields.Required("atlas", &SetSpriteRendererToAtlas::atlas)
        .Required("spriteName", &SetSpriteRendererToAtlas::spriteName);
}

void SetSpriteRendererToAtlas::OnFirstFrame() { UISetter::SetSprite(_objectSr, atlas, spriteName); }

}  // namespace Pomuru_Vetaria::Scripts::Common
