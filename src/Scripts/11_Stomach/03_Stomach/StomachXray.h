#pragma once

#include "Scripts/Common/Kit.h"
#include "Scripts/Common/XrayBase.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach {

// The X-ray that looks for what the patient swallowed, and stays over it until the stomach is clean.
class StomachXray : public XrayBase {
public:
    static void Describe(Fields<StomachXray>& fields);
    void OnFirstFrame() override;
    void OnContactBegin(Collider& other) override;

    void SetAnimalBone();
    // Shows the clean stomach, then leaves.
    void EndXray(Action endCallback) { StartRoutine(CEndXray(std::move(endCallback))); }
    Routine CEndXray(Action endCallback);

    Ref<BoxCollider> movableBoundary;
    // One for each breed: the labrador's, then any other dog's. Child 0 is the stomach before, child 1 after.
    std::vector<Ref<GameObject>> animalBoneBundles;

private:
    Ref<GameObject> _currBoneBundle;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach
