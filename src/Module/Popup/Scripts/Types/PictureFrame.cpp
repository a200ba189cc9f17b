/*
 * Resizes its own rectangle at each late update from the picture's current size.
 */
#include "Module/Popup/Scripts/Types/PictureFrame.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Popup {

REGISTER_COMPONENT(PictureFrame);

void PictureFrame::Describe(Fields<PictureFrame>& fields) {
    fields.Required("picture", &PictureFrame::picture)
        .Required("margin", &PictureFrame::margin)
        .Optional("minSize", &PictureFrame::minSize);
}

// The maximum is taken per axis: a 300 by 50 picture with margin 20 by 20 and minSize 100 by 100
// gives 320 by 100.
void PictureFrame::OnLateUpdate() { RectTransform::Of(this).SetSize(glm::max(picture->Size() + margin, minSize)); }

}  // namespace Brelo::Module::Popup
