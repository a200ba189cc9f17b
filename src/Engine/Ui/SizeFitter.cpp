#include "Engine/Ui/SizeFitter.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(SizeFitter);

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Optional("width", &SizeFitter::width)
        .Optional("height", &SizeFitter::height)
        .Optional("minSize", &SizeFitter::minSize)
        .Optional("maxWidth", &SizeFitter::maxWidth)
        .Optional("maxHeight", &SizeFitter::maxHeight);
}

void SizeFitter::OnLoaded() { Content(); }

Measurable& SizeFitter::Content() const {
    for (const auto& component : Object().Components()) {
        if (auto* content = dynamic_cast<Measurable*>(component.get())) return *content;
    }
    throw std::logic_error("a SizeFitter needs a Text or a LayoutGroup beside it");
}

void SizeFitter::Fit() {
    RectTransform& rect = RectTransform::Of(this);
    const Vec2 wanted = glm::max(minSize, Content().PreferredSize(width ? maxWidth : rect.Width()));
    rect.SetSize({width ? wanted.x : rect.Width(), height ? std::min(wanted.y, maxHeight) : rect.Height()});
}

}  // namespace Engine
