/*
 * Keeps a beam sprite turned and stretched towards the ring, after that frame's moves, and hidden
 * until LaserOn.
 */
#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeLaser.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus {

REGISTER_COMPONENT(EyeLaser);

void EyeLaser::Describe(Fields<EyeLaser>& fields) {
    REQUIRED_FIELDS(laserPointer, laserSr);
    OPTIONAL_FIELDS(sourceSr);
}

void EyeLaser::OnCreate() { laserSr->SetEnabled(false); }

void EyeLaser::LaserOn() {
    laserSr->SetEnabled(true);
    if (sourceSr) sourceSr->SetEnabled(true);
}

void EyeLaser::OnLateUpdate() {
    const Vec2 to = laserPointer->Position() - Position();
    Object().SetLocalRotation(CalculateUtil::GetAngleTwoPointDegree(Position(), laserPointer->Position()) - 90);
    // With a rest distance of 4, a ring 6 away gives a scale of 1.5. A rest distance of zero would
    // divide by zero, so the scale is then left alone.
    if (betweenDistance > 0) SetLocalScale({1, length(to) / betweenDistance});
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus
