#pragma once

#include "Engine/Content/Prefab.h"
#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// One sequence of steps of a scene. Switching its object on starts it.
class ActivityBase : public Component {
public:
    static void Describe(Fields<ActivityBase>& fields);
    void OnCreate() override { SetSpritesToAtlas(); }
    // Before the activity is switched on behind the white: gives its cast the rigs and skins that it opens with, so
    // that the work is done while nothing shows.
    virtual void Dress() {}

    // Each of decoSr takes the atlas's sprite that is named like its object.
    void SetSpritesToAtlas();
    void DoStopAllCoroutines() { StopAllRoutines(); }
    // Makes the skeleton today's receptionist.
    static void InitializeCharSkeletonAnimation(Ref<SkeletonAnimation> charSkelAnim, int order = 0);
    // The empty skin name keeps the skeleton's own.
    static void InitializeSkeletonAnimation(Ref<SkeletonAnimation> skelAnim, Asset<RigData> asset,
                                            const std::string& skinName = "", int order = 0);

    std::vector<Ref<SpriteRenderer>> decoSr;
    Asset<Atlas> activityAtlas;
    std::vector<Prefab> particleList;
    // The skeleton of the one who leads the activity, for the activity's own use.
    Ref<SkeletonAnimation> mainCharSkelAnim;
};

}  // namespace Scripts::Common
