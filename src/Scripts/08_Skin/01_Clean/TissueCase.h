#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_01_Clean {

// The box that the tissues are pulled from.
class TissueCase : public LinkObjectBase {
public:
    static void Describe(Fields<TissueCase>& fields);
    void OnCreate() override;

    void ReturnTissue(ObjectRef tissue);
    Tween TouchScaleEvent();

    Ref<GameObject> tissuePos;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_01_Clean
