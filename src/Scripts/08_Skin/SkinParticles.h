#pragma once

#include "Scripts/Common/GameData.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin {

// Places in the activity's particle list.
enum SkinParticle {
    kTissueDust = 0,
    kCreamDone = 1,
    kSnap = 2,
    kFleaGone = 4,
    kShavedFur = 5,  // One for each coat.
    kGelLaid = 9,
    kGauzeStuck = 10,
    kGaugeFill = 12,
    kCoatSparkle = 15,
    kCreamRub = 16,
    kSoreGone = 17,
    kJoy = 18,
    kNewFur = 20,  // One for each coat.
};

// Loose fur is drawn under the hand and its tool.
inline constexpr int kFurOrder = 108;

// Of the four effects from `first` on, the one in the colour of the patient's fur.
inline int ForCoat(SkinParticle first) {
    const EColor color = GameData::Instance().eColor;
    if (PatientKind() == EAnimalKind::Persian) return first + (color == EColor::Brown ? 0 : 1);
    if (PatientKind() == EAnimalKind::Shorthair) return first + (color == EColor::Mix ? 2 : 3);
    return first;
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin
