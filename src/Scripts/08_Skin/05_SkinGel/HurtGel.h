#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_05_SkinGel {

// A sore. The first dab lays gel on it, and the second clears both away.
class HurtGel : public Component {
public:
    static void Describe(Fields<HurtGel>& fields);
    void OnCreate() override;

    // The callback runs when this dab has cleared the sore.
    void SpreadGel(Action endInvoke);

    Ref<SpriteRenderer> gelSr;

private:
    void LayGel();

    Ref<SpriteRenderer> _hurtSr;
    Ref<Collider> _hurtCollider2D;
    bool _spread = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_05_SkinGel
