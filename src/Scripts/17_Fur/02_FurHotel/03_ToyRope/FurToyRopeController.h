#pragma once

#include "Scripts/17_Fur/02_FurHotel/03_ToyRope/FurRopeToy.h"
#include "Scripts/17_Fur/02_FurHotel/FurHotelRabbit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_03_ToyRope {

// The four toys hanging from a frame over the rabbit. Each tap sends the rabbit up to one of them and adds to the
// gauge; while it is on its way no toy can be tapped.
class FurToyRopeController : public Component {
public:
    static void Describe(Fields<FurToyRopeController>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    void InitToyRope();
    void JumpRoutine(Vec2 jumpPos, Ref<GameObject> toyTransform);
    void ActiveTouchGuide(bool active);
    const std::vector<Ref<FurRopeToy>>& Toys() const { return _ropeToyList; }

    Ref<Gauge> gauge;
    Ref<FurHotelRabbit> rabbit;
    Ref<GameObject> toyBundle;
    std::vector<Ref<GameObject>> toyHangingPoints;
    std::vector<Asset<RigData>> toySkelDataAssets;
    Prefab toyPref;

private:
    static constexpr std::array _toyIndex{1, 0, 2, 0};
    static constexpr std::array _isFlips{false, false, true, true};

    Routine CPlayTouchGuide();
    Routine CJumpRoutine(Vec2 jumpPos, Ref<GameObject> toyTransform);
    void SetToysTouch(bool active);

    std::vector<Ref<FurRopeToy>> _ropeToyList;
    RoutineHandle _touchGuideCor;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_03_ToyRope
