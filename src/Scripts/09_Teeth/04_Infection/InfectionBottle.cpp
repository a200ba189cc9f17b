/*
 * Ties the guide to the two link events: it plays when the link starts and pauses when the link is
 * complete.
 */
#include "Scripts/09_Teeth/04_Infection/InfectionBottle.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection {

REGISTER_COMPONENT(InfectionBottle);

void InfectionBottle::OnCreate() {
    LinkObjectBase::OnCreate();
    startLinkObjectEvent.Add(this, &InfectionBottle::PlayGuide);
    completeLinkObjectEvent.Add(this, &InfectionBottle::PauseGuide);
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection
