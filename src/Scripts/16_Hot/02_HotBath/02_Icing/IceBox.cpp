/*
 * Slides the cool box in after the shower and out after the last cube, and bounces it when the
 * tongs take one.
 */
#include "Scripts/16_Hot/02_HotBath/02_Icing/IceBox.h"

#include "Scripts/16_Hot/02_HotBath/02_Icing/IcePincette.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_02_Icing {

REGISTER_COMPONENT(IceBox);

void IceBox::Describe(Fields<IceBox>& fields) { REQUIRED_FIELDS(pincette); }

void IceBox::OnCreate() {
    // BoxOut returns to this x; a RealSize().x of 10 gives 15.
    _initPos = {RealSize().x + 5, Position().y};
    SetPosition(_initPos);
}

void IceBox::BoxIn() {
    PlaySound("hot_5_tong_appear");
    Tweens::MoveX(this, 4.52f, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        // A quick child has the tongs before the box has stopped.
        if (!pincette->firstTouch) pincette->PlayGuide();
    });
}

void IceBox::BoxOut() { Tweens::MoveX(this, _initPos.x, 0.5f).SetEase(Ease::InBack); }

void IceBox::BounceBox() {
    // Rewinding restores the scale first, so that the bounces of quick grabs don't add up.
    _bounceSeq.Rewind().Kill();
    _bounceSeq = UISetter::BounceScaleEvent(this, Vec2(0.04f, 0.02f));
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_02_Icing
