#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_02_Cream {

// The pot of cream. Its cap flies off when the hand has brought it.
class CreamCase : public LinkObjectBase {
public:
    static void Describe(Fields<CreamCase>& fields);
    void OnCreate() override;

    void PlayOpenSequence();
    // The pot settles under the finger, and then calls back.
    Routine CTouchCase(Action callback);
    void TouchCase(Action callback) { StartRoutine(CTouchCase(callback)); }

    Ref<GameObject> caseCap;

private:
    Tween _capOpenSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_02_Cream
