#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_01_ScopeDial {

// Softens what its camera draws: blurSize 0 is sharp. Its camera draws the eye alone, under the main one. While it
// blurs, the camera keeps to blurArea, so that the blur goes over no more of the screen than the eye takes.
class DepthOfFieldWithBlur : public Component {
public:
    static void Describe(Fields<DepthOfFieldWithBlur>& fields);
    void OnCreate() override;
    void OnLateUpdate() override { Apply(); }
    void OnDisable() override;

    void Apply();

    Ref<Camera> dofCamera;
    // The camera that lays the coat round the eye down first, and the coat's colour by skin, "{0}_{1}" of the patient.
    Ref<Camera> groundCamera;
    std::map<std::string, Color> coatColors;
    // The face round the eye, drawn over the coat and never blurred; it is dressed in the patient's skin.
    Ref<SkeletonAnimation> face;
    // In the world; empty for the whole view.
    Rect blurArea;
    float focusDistance = 1, focusRange = 1, blurSize = 1;
    // Design pixels of spread for each unit of blurSize.
    float spreadPerUnit = 3;

private:
    void KeepTo(const Rect& area);
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_01_ScopeDial
