/*
 * Translates between a patient's text and its enum values, and puts a patient on the board without
 * the board being played. Parsing takes three words in a fixed order and throws on an unknown or
 * surplus one. Admit and TreatablePatients both work on their own copy of the catalogue.
 */
#include "Frame/Patient.h"

#include <sstream>

#include "Engine/Scene/Scenes.h"
#include "Scripts/05_ContentsSelect/Catalogue.h"
#include "Scripts/Common/GameData.h"

namespace Playtest {
namespace {

using namespace Scripts::Common;
using Pomuru_Vetaria::Scripts::_05_ContentsSelect::Catalogue;

template <class Enum>
void ReadWord(std::istream& words, Enum& value) {
    std::string word;
    std::getline(words, word, ',');
    word = ToLower(word);
    // Names are looked up with one leading capital, so PERSIAN and persian both become Persian.
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(word[0]));
    const std::optional<Enum> found = EnumFromName<Enum>(word);
    if (!found) throw std::runtime_error(fmt::format("\"{}\" is no {}", ToLower(word), TypeName(typeid(Enum))));
    value = *found;
}

}  // namespace

Patient ParsePatient(const std::string& text) {
    std::istringstream words(text);
    Patient patient;
    ReadWord(words, patient.activityKind);
    ReadWord(words, patient.animalKind);
    ReadWord(words, patient.color);
    // Reading the third word reaches the end only if no comma follows it, so skin,persian,white,x
    // fails here.
    if (!words.eof()) throw std::runtime_error("a patient is department,animal,colour");
    return patient;
}

std::string ToText(const Patient& patient) {
    return fmt::format("{},{},{}", LowerName(patient.activityKind), LowerName(patient.animalKind),
                       LowerName(patient.color));
}

Patient CurrentPatient() { return GameData::Instance().currIconData; }

void Admit(const Patient& patient) {
    constexpr int kSlots = 12, kVisibleSlot = 4;
    std::vector<Patient> board = Catalogue();
    // Removed first so that the patient is on the board once. The insert at index 4 needs at least
    // four others, and the resize cuts or pads to twelve.
    std::erase(board, patient);
    board.insert(board.begin() + kVisibleSlot, patient);
    board.resize(kSlots);
    GameData::Instance().currentIconDataList = board;
    GameData::Instance().SetCurrentMapData(patient);
    GameData::Instance().SetCurrentMapKind(EMapKind::Reception);
}

std::vector<Patient> TreatablePatients() {
    std::vector<Patient> patients = Catalogue();
    std::erase_if(patients, [](const Patient& patient) {
        const bool isGuest = patient.activityKind == EActivityKind::Hotel;
        return !Scenes::Exists(isGuest ? GameData::Hoteling : "_" + LowerName(patient.activityKind));
    });
    return patients;
}

}  // namespace Playtest
