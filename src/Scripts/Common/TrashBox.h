#pragma once

#include "Engine/Content/Prefab.h"
#include "Engine/Physics/BoxCollider.h"
#include "Scripts/Common/Prelude.h"

namespace Pomuru_Vetaria::Scripts::Common {

// The bin that rises from below the screen. Before throwing an item in, switch its touch off and put it under the bin.
class TrashBox : public Component {
public:
    static void Describe(Fields<TrashBox>& fields);
    void OnCreate() override;

    // It takes drops once it is up.
    Tween BoxIn();
    // Swallows the item and sinks. At highestCallback the item should go behind the bin's front. Gives the jump.
    Tween BoxOut(ObjectRef trash, Action highestCallback, Action trashInEndCallback);
    // Swallows the item and stays up.
    void ThrowTrash(ObjectRef trash, Action highestCallback = {}, Action trashInEndCallback = {});
    Tween BoxOut(Action boxOutCallback = {});

    float targetY = 0;
    Ref<GameObject> trashTargetPos;
    Prefab endParticle;
    std::string appearSoundKey, disappearSoundKey;

private:
    Tween Swallow(ObjectRef trash, Action highestCallback, Action afterBounce);

    Ref<BoxCollider> _trashBoxCollider;
    Vec2 _startPos;
    Tween _rise;
};

}  // namespace Pomuru_Vetaria::Scripts::Common
