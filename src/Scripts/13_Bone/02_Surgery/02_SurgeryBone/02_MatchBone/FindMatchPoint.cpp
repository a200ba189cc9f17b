/*
 * Lets another class switch this marker's whole object on or off, and its collider along with it.
 */
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/FindMatchPoint.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone {

REGISTER_COMPONENT(FindMatchPoint);

void FindMatchPoint::SetMatchPointActive(bool active) { SetActive(active); }

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone
