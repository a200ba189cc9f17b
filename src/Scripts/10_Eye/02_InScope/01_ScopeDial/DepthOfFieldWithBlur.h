#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_01_ScopeDial {

// Softens what its camera draws: blurSize 0 is sharp. Its camera draws the eye alone, under the main one.
class DepthOfFieldWithBlur : public Component {
public:
    static void Describe(Fields<DepthOfFieldWithBlur>& fields);
    void OnCreate() override;
    void OnLateUpdate() override { Apply(); }
    void OnDisable() override;

    void Apply();

    Ref<Camera> dofCamera;
    // The coat round the eye, as the camera's ground: by skin, "{0}_{1}" of the patient.
    std::map<std::string, Color> coatColors;
    float focusDistance = 1, focusRange = 1, blurSize = 1;
    // Design pixels of spread for each unit of blurSize.
    float spreadPerUnit = 3;
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_01_ScopeDial
