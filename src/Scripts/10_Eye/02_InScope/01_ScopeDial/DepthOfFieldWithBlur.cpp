#include "Scripts/10_Eye/02_InScope/01_ScopeDial/DepthOfFieldWithBlur.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_01_ScopeDial {

REGISTER_COMPONENT(DepthOfFieldWithBlur);

void DepthOfFieldWithBlur::Describe(Fields<DepthOfFieldWithBlur>& fields) {
    OPTIONAL_FIELDS(dofCamera, focusDistance, focusRange, blurSize, spreadPerUnit, coatColors);
}

void DepthOfFieldWithBlur::OnCreate() {
    if (!dofCamera) dofCamera = GetComponent<Camera>();
    if (!dofCamera) {
        Log::Error("Please assign a shader in the inspector.");
        SetEnabled(false);
        return;
    }
    if (const auto coat = coatColors.find(GameData::Instance().SkinName()); coat != coatColors.end())
        dofCamera->backgroundColor = coat->second;
    Apply();
}

void DepthOfFieldWithBlur::Apply() {
    if (dofCamera) dofCamera->blur = std::max(0.0f, blurSize) * spreadPerUnit;
}

void DepthOfFieldWithBlur::OnDisable() {
    if (dofCamera) dofCamera->blur = 0;
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_01_ScopeDial
