#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Layout.h"

namespace Engine {

// Sizes the rectangle to the text or layout group on the same object.
class SizeFitter final : public Component {
public:
    static void Describe(Fields<SizeFitter>& fields);
    void OnLoaded() override;
    void OnEnable() override { Fit(); }
    void Fit();

    bool width = true;
    bool height = true;
    Vec2 minSize;
    // A text wraps here.
    float maxWidth = kUnbounded;
    // A longer text must shrink or end in an ellipsis.
    float maxHeight = kUnbounded;

private:
    Measurable& Content() const;
};

}  // namespace Engine
