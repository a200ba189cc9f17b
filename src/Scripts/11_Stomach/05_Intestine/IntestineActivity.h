#pragma once

#include "Scripts/11_Stomach/05_Intestine/IntestineWorm.h"
#include "Scripts/11_Stomach/05_Intestine/PillController.h"
#include "Scripts/11_Stomach/StomachMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_05_Intestine {

// The intestine: the pill drops in and the child steers it along to the end, bopping the worms on the way.
class IntestineActivity : public ActivityBase {
public:
    static constexpr int kMostSmallWorms = 3;

    static void Describe(Fields<IntestineActivity>& fields);
    void OnFirstFrame() override;

    int SmallWorms() const { return _smallCount; }

    Ref<PillController> pill;
    Prefab intestineWormPref;
    // Two ways of placing the worms; one is drawn each visit.
    std::vector<Ref<GameObject>> pattern0, pattern1;

private:
    int _smallCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_05_Intestine
