/*
 * Asks the Measurable on the same object for its preferred size and gives that to the rectangle,
 * on the axes that are switched on. For a balanced text Measure also searches for a narrower width
 * of the same height, and keeps the answer until the text, its full size or the limit changes.
 */
#include "Engine/Ui/SizeFitter.h"

#include <cmath>

#include "Engine/Content/Fields.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"

namespace Engine {

REGISTER_COMPONENT(SizeFitter);

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Optional("width", &SizeFitter::width)
        .Optional("height", &SizeFitter::height)
        .Optional("minSize", &SizeFitter::minSize)
        .Optional("maxWidth", &SizeFitter::maxWidth)
        .Optional("maxHeight", &SizeFitter::maxHeight)
        .Optional("balance", &SizeFitter::balance);
}

// Called for its exception, so that an object with nothing to measure fails on loading.
void SizeFitter::OnLoaded() { Content(); }

Measurable& SizeFitter::Content() const {
    for (const auto& component : Object().Components()) {
        if (auto* content = dynamic_cast<Measurable*>(component.get())) return *content;
    }
    throw std::logic_error("a SizeFitter needs a Text or a LayoutGroup beside it");
}

void SizeFitter::Fit() {
    RectTransform& rect = RectTransform::Of(this);
    // The minimum is applied before maxHeight, so the maximum wins where the two conflict.
    const Vec2 wanted = glm::max(minSize, Measure(width ? maxWidth : rect.Width()));
    rect.SetSize({width ? wanted.x : rect.Width(), height ? std::min(wanted.y, maxHeight) : rect.Height()});
}

// The text keeps its measure at the limit, so that each step after the search costs no new layout.
Vec2 SizeFitter::Measure(float limit) {
    Measurable& content = Content();
    const Vec2 full = content.PreferredSize(limit);
    auto* text = dynamic_cast<Text*>(&content);
    if (!balance || !width || !text || !std::isfinite(limit)) return full;
    if (text->GetText() == _balancedText && full == _balancedFrom && limit == _balancedLimit)
        return {_balancedWidth, full.y};

    float narrowest = full.x;
    // Only a text that the limit has wrapped is lower without one; a text that did not wrap has
    // nothing to balance.
    if (content.PreferredSize(kUnbounded).y < full.y - 0.5f) {
        float tooNarrow = full.x / 2;
        // Halves the gap each time, taking half the full width as too narrow untried. From 400 it
        // tries 300; if that needs another line, 350 comes next.
        for (int i = 0; i < 8 && narrowest - tooNarrow > 1; ++i) {
            const float tried = (tooNarrow + narrowest) / 2;
            const Vec2 size = content.PreferredSize(tried);
            if (size.y <= full.y + 0.5f) {
                narrowest = size.x;
            } else {
                tooNarrow = tried;
            }
        }
        content.PreferredSize(limit);
    }
    _balancedText = text->GetText();
    _balancedFrom = full;
    _balancedLimit = limit;
    _balancedWidth = narrowest;
    return {narrowest, full.y};
}

}  // namespace Engine
