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
    // A text that wraps takes the narrowest width that keeps its number of lines, so that no word is left alone on the
    // last one.
    bool balance = false;

private:
    Measurable& Content() const;
    Vec2 Measure(float limit);

    // The last text balanced, as it measured unbalanced, and the width found for it.
    std::string _balancedText;
    Vec2 _balancedFrom;
    float _balancedLimit = 0;
    float _balancedWidth = 0;
};

}  // namespace Engine
