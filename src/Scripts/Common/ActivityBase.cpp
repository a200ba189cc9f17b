/*
 * Gives an activity's pictures and skeletons their looks. OnCreate in the base puts the atlas's
 * sprites on the decorations, so a subclass that overrides it must call it to keep them. Skeletons
 * are set up on request, through one static method that the receptionist's version also uses.
 */
#include "Scripts/Common/ActivityBase.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/UISetter.h"

namespace Scripts::Common {

REGISTER_COMPONENT(ActivityBase);

void ActivityBase::Describe(Fields<ActivityBase>& fields) {
    fields.Optional("decoSr", &ActivityBase::decoSr).Optional("activityAtlas", &ActivityBase::activityAtlas);
    fields.Optional("particleList", &ActivityBase::particleList)
        .Optional("mainCharSkelAnim", &ActivityBase::mainCharSkelAnim);
}

void ActivityBase::SetSpritesToAtlas() {
    // An empty list does nothing, and empty entries in it are skipped.
    for (const Ref<SpriteRenderer>& renderer : decoSr) {
        if (renderer) UISetter::SetSprite(renderer, activityAtlas, renderer->Name());
    }
}

void ActivityBase::InitializeCharSkeletonAnimation(Ref<SkeletonAnimation> charSkelAnim, int order) {
    InitializeSkeletonAnimation(charSkelAnim, GameData::Instance().GetCharDataAsset(), "", order);
}

void ActivityBase::InitializeSkeletonAnimation(Ref<SkeletonAnimation> skelAnim, Asset<RigData> asset,
                                               const std::string& skinName, int order) {
    // The rig and its skin go in together; the sorting order is set on each call, so leaving it
    // out resets it to 0.
    skelAnim->Initialize(std::move(asset), skinName.empty() ? skelAnim->skin : skinName);
    skelAnim->sortingOrder = order;
}

}  // namespace Scripts::Common
