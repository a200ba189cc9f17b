#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear {

// The ear department: the ear cleaned in its close-up, the germs found with the lens, then the ending and the cure,
// all in this scene.
class EarMasterScene : public SingletonMasterScene<EarMasterScene> {
public:
    static constexpr int kCleanEar = 0, kBacteria = 1, kEnd = 2;

    void OnCreate() override;
};

// The ear that is treated: a labrador's left one, any other dog's right one.
inline std::string EarBoneName() {
    return ForPatient(PatientKind() == EAnimalKind::Labrador ? "{0}_ear_l" : "{0}_ear_r");
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear
