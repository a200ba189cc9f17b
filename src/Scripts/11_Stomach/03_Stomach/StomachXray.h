#pragma once

#include "Scripts/Common/Kit.h"
#include "Scripts/Common/XrayBase.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach {

// The X-ray that looks for what the patient swallowed, and stays over it until the stomach is clean. Its pictures are
// the stomach before and after.
class StomachXray : public XrayBase {
public:
    static void Describe(Fields<StomachXray>& fields);
    void OnFirstFrame() override;
    void OnContactBegin(Collider& other) override;

    // Shows the clean stomach, then leaves.
    void EndXray(Action endCallback) { StartRoutine(CEndXray(std::move(endCallback))); }
    Routine CEndXray(Action endCallback);
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach
