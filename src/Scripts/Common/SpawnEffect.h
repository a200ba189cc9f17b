#pragma once

#include "Engine/Content/Prefab.h"
#include "Module/Particle/Scripts/ParticleScaler.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// Makes one effect of a list, or its last when isEnding. Order -1 keeps the template's.
inline GameObject& SpawnEffect(const std::vector<Prefab>& effects, int index, Vec2 position, ObjectRef parent,
                               int order, bool isEnding) {
    GameObject& effect = effects.at(isEnding ? std::ssize(effects) - 1 : index).Instantiate(position, parent);
    if (order != -1) effect.GetComponent<ParticleScaler>()->SetParticleSortingOrder(order);
    return effect;
}

}  // namespace Scripts::Common
