#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_05_SkinGel {

// Dabs gel on the sores, and leaves when all are gone.
class GelSwab : public GrabObjectBase {
public:
    static void Describe(Fields<GelSwab>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    Ref<SpriteRenderer> swabSr;

private:
    void CountSore();

    static constexpr int kSores = 5;

    int _clearCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_05_SkinGel
