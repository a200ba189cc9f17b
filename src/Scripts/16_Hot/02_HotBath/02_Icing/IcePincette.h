#pragma once

#include "Scripts/16_Hot/02_HotBath/02_Icing/BathIce.h"
#include "Scripts/16_Hot/02_HotBath/02_Icing/IceBox.h"
#include "Scripts/16_Hot/02_HotBath/HotBathActivity.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_02_Icing {

// The tongs. They close on a cube when they touch it, and open only over the tub.
class IcePincette : public GrabObjectBase {
public:
    static void Describe(Fields<IcePincette>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { _bathActivity = CurrentActivity<HotBathActivity>(); }
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    void InitGuide() { PlayGuide(); }

    // The hinge, the closed tips and the open tips.
    std::vector<Ref<SpriteRenderer>> pincettes;
    Ref<GameObject> grabPoint;
    Ref<IceBox> iceBox;

private:
    void SetGrab(bool grab);
    void CheckDropIce(bool dropped);

    Ref<HotBathActivity> _bathActivity;
    Ref<BathIce> _grabIce;
    bool _bGrab = false;
    size_t _dropCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_02_Icing
