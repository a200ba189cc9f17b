/*
 * Puts a picture of the language pack into the components beside it, once, on creation. The pack
 * therefore has to be loaded before this object is created.
 */
#include "Module/Localize/Scripts/LocalizeSetupSprite.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Ui/UiImage.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"

namespace Brelo::Module::Localize {

REGISTER_COMPONENT(LocalizeSetupSprite);

void LocalizeSetupSprite::Describe(Fields<LocalizeSetupSprite>& fields) {
    fields.Required("imgName", &LocalizeSetupSprite::imgName);
}

void LocalizeSetupSprite::OnCreate() {
    const LocalizeResourceManager& localize = LocalizeResourceManager::Instance();
    // The renderer and the image are served independently. A picture that is not found assigns
    // null and so replaces the sprite set before.
    if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = localize.GetSpriteByName(imgName);
    if (UiImage* image = GetComponent<UiImage>()) image->sprite = localize.GetSpriteByName(imgName);
}

}  // namespace Brelo::Module::Localize
