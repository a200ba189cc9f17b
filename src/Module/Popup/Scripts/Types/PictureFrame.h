#pragma once

#include "Engine/Ui/RectTransform.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Popup {

// Keeps its rectangle a margin larger than a picture of any size.
class PictureFrame : public Component {
public:
    static void Describe(Fields<PictureFrame>& fields);
    void OnLateUpdate() override;

    Ref<RectTransform> picture;
    // Both sides together.
    Vec2 margin;
    Vec2 minSize;
};

}  // namespace Brelo::Module::Popup
