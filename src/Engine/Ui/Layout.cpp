/*
 * Walks the active objects depth first. A rectangle is placed on the way down, after its parent's,
 * and fitted and arranged on the way up, once the sizes below it are settled.
 */
#include "Engine/Ui/Layout.h"

#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/SizeFitter.h"

namespace Engine {
namespace {

template <class T>
T* Exactly(Component& component) {
    return typeid(component) == typeid(T) && component.IsEnabled() ? static_cast<T*>(&component) : nullptr;
}

void Rebuild(GameObject& object) {
    SizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
    for (const auto& component : object.Components()) {
        if (auto* rect = Exactly<RectTransform>(*component)) rect->Place();
        if (!fitter) fitter = Exactly<SizeFitter>(*component);
        if (!group) group = Exactly<LayoutGroup>(*component);
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) Rebuild(*child);
    }
    // Before Arrange, which sets the cells out in the rectangle that this may have resized.
    if (fitter) fitter->Fit();
    if (group) group->Arrange();
}

}  // namespace

void RebuildLayout(ObjectRef object) { Rebuild(*object); }

}  // namespace Engine
