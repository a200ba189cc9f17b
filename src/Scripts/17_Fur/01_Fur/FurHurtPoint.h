#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

class FurRabbit;

// A sore on the rabbit. It takes one dab of ointment, which grows a patch of gel on it, and then one pad, which hides
// it. Its first child is the gel.
class FurHurtPoint : public Component {
public:
    static void Describe(Fields<FurHurtPoint>& fields);
    void OnCreate() override;

    void InitHurtPoint(Ref<FurRabbit> rabbit) { _rabbit = rabbit; }
    void SetActiveCollider(bool active) { _hurtCollider->SetEnabled(active); }
    void ScaleToGel();
    void AttachPad();

    int myIndex = 0;

private:
    Ref<GameObject> _gel;
    Ref<Collider> _hurtCollider;
    Ref<FurRabbit> _rabbit;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
