/*
 * Moves a syringe into the wound and out again, then swaps the wound for a plaster. StickSyringe
 * has to come first, because it stores the syringe that EndSyringe moves. Progress is reported to
 * the shared CureActingBundle, and the caller's callback follows when a movement is over.
 */
#include "Scripts/99_Cure/WoundPoint.h"

#include "Engine/Content/Fields.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

REGISTER_COMPONENT(WoundPoint);

void WoundPoint::Describe(Fields<WoundPoint>& fields) {
    REQUIRED_FIELDS(injectionMask, hurt, readyPos, targetPos, cureActingBundle);
    OPTIONAL_FIELDS(syringePutInSoundKey, syringePutOutSoundKey);
}

void WoundPoint::StickSyringe(ObjectRef syringe, Action endCallback) {
    _syringe = syringe;
    // The parent must be set before the sequence is built: MoveSyringe works out both targets at
    // once, in the coordinates of the parent it finds.
    _syringe->SetParent(this);
    Sequence(this)
        .Append(MoveSyringe(*readyPos, 0.5f))
        .AppendCallback(this,
                        [this] {
                            PlaySound(syringePutInSoundKey);
                            injectionMask->SetActive(true);
                        })
        .Append(MoveSyringe(*targetPos, 0.3f))
        .OnComplete(this, [this, endCallback] {
            Spawn(CureActingBundle::kSparkleParticle);
            cureActingBundle->InjectionToAnimal();
            endCallback();
        });
}

void WoundPoint::EndSyringe(Action endCallback) {
    Spawn(CureActingBundle::kSparkleParticle);
    PlaySound(syringePutOutSoundKey);
    // The mask stays until the needle is back outside. The callback comes after 0.2 seconds, while
    // the fade below still runs until 0.5.
    MoveSyringe(*readyPos, 0.2f).OnComplete(this, [this, endCallback] {
        injectionMask->SetActive(false);
        endCallback();
    });
    Tweens::Fade(hurt, 1, 0.5f);
}

void WoundPoint::BandToWoundPoint() {
    hurt->SetEnabled(false);
    Spawn(CureActingBundle::kPlasterParticle);
    cureActingBundle->EndCure();
}

// In the parent's coordinates, so that the needle still meets a leg that moves meanwhile.
Tween WoundPoint::MoveSyringe(const GameObject& place, float seconds) const {
    return Tweens::LocalMove(_syringe, _syringe->Parent()->ToLocal(place.Position()), seconds);
}

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
