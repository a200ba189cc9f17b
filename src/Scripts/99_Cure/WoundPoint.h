#pragma once

#include "Scripts/99_Cure/CureActingBundle.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

// The place on the patient's leg that takes the needle and then the plaster.
class WoundPoint : public Component {
public:
    static void Describe(Fields<WoundPoint>& fields);

    void StickSyringe(ObjectRef syringe, Action endCallback = {});
    void EndSyringe(Action endCallback = {});
    void BandToWoundPoint();

    // Hides the tip of the needle while it is in.
    Ref<GameObject> injectionMask;
    // Where the syringe stands with its needle just outside, and inside.
    Ref<GameObject> readyPos, targetPos;
    Ref<SpriteRenderer> hurt;
    Ref<CureActingBundle> cureActingBundle;
    std::string syringePutInSoundKey, syringePutOutSoundKey;

private:
    Tween MoveSyringe(const GameObject& place, float seconds) const;
    void Spawn(CureActingBundle::Particle particle) const {
        cureActingBundle->CureSpawnParticleEffect(particle, Position());
    }

    Ref<GameObject> _syringe;
};

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
