#pragma once

#include "Engine/Physics/BoxCollider.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::StickerBook {

// Keeps the box beside it as large as the visible game area, less the paddings.
class FlexibleAttachArea : public Component {
public:
    static void Describe(Fields<FlexibleAttachArea>& fields);

    void OnCreate() override { _area = GetComponent<BoxCollider>(); }
    void OnUpdate() override;

    float paddingLeft = 0, paddingRight = 0, paddingUp = 0, paddingDown = 0;

private:
    Ref<BoxCollider> _area;
};

}  // namespace Brelo::Module::StickerBook
