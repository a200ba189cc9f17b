#pragma once

#include <string>
#include <vector>

#include "Scripts/Common/SIcon.h"

namespace Playtest {

using Patient = Scripts::Common::SIcon;

// "skin,persian,white". Throws on anything else.
Patient ParsePatient(const std::string& text);
std::string ToText(const Patient& patient);

Patient CurrentPatient();
// Does what choosing it on the board does, for a run that starts after the board.
void Admit(const Patient& patient);
// Those of the board's catalogue whose department exists.
std::vector<Patient> TreatablePatients();

}  // namespace Playtest
