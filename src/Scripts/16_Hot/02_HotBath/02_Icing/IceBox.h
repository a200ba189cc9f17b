#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_02_Icing {

class IcePincette;

// The cool box, which brings the cubes and the tongs in from the right.
class IceBox : public Component {
public:
    static void Describe(Fields<IceBox>& fields);
    void OnCreate() override;

    void BoxIn();
    void BoxOut();
    void BounceBox();

    Ref<IcePincette> pincette;

private:
    Vec2 _initPos;
    Tween _bounceSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_02_Icing
