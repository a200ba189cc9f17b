/*
 * Stores the two switches of a body and tells Contacts whenever one is set or the component starts
 * or stops running.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Content/Fields.h"
#include "Engine/Physics/Contacts.h"

namespace Engine {

REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Describe(Fields<Rigidbody>& fields) { fields.Optional("simulated", &Rigidbody::_simulated); }

void Rigidbody::SetSimulated(bool simulated) {
    _simulated = simulated;
    World::Get<Contacts>().EndSwitchedOff();
}

void Rigidbody::SetMakesContacts(bool makesContacts) {
    _makesContacts = makesContacts;
    World::Get<Contacts>().EndSwitchedOff();
}

void Rigidbody::OnEnable() { World::Get<Contacts>().Add(*this); }
// RefreshRunning has cleared the running flag by now, so IsSimulated is already false.
void Rigidbody::OnDisable() { World::Get<Contacts>().EndSwitchedOff(); }

}  // namespace Engine
