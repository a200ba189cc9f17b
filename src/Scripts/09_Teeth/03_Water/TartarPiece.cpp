/*
 * Puts a splash in the crumb's place and takes the crumb out of play, collider and object both.
 */
#include "Scripts/09_Teeth/03_Water/TartarPiece.h"

#include "Scripts/09_Teeth/TeethParticles.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water {

REGISTER_COMPONENT(TartarPiece);

void TartarPiece::RemovePiece() {
    constexpr int kSplashOrder = 5;
    SpawnParticle(kCrumbWashed, Position(), {}, kSplashOrder);
    if (_collider) _collider->SetEnabled(false);
    Object().SetActive(false);
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water
