/*
 * Dresses a swallowed thing in the sprite named by its field, taken from the atlas of the current
 * master scene, and finds the collider that Suction later switches off.
 */
#include "Scripts/11_Stomach/04_StomachCure/SuctionStuff.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure {

REGISTER_COMPONENT(SuctionStuff);

void SuctionStuff::Describe(Fields<SuctionStuff>& fields) {
    REQUIRED_FIELDS(suctionPoint, stuffSpriteName);
    OPTIONAL_FIELDS(suctionAngle, particleColor);
}

void SuctionStuff::OnFirstFrame() {
    _stuffCollider = GetComponent<Collider>();
    const Asset<Atlas>& atlas = MasterScene::Current()->GetSpriteAtlas();
    // The picture may be a world sprite or a UI image; with neither, nothing is set.
    if (const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>()) {
        UISetter::SetSprite(sprite, atlas, stuffSpriteName);
    } else if (const Ref<UiImage> image = GetComponent<UiImage>()) {
        UISetter::SetSprite(image, atlas, stuffSpriteName);
    }
}

void SuctionStuff::Suction() {
    if (_stuffCollider) _stuffCollider->SetEnabled(false);
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure
