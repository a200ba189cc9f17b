#pragma once

#include "Scripts/Common/RevealedSurface.h"

namespace Scripts::Common {

// A picture that the brush paints in, tinted by its colour. Without clearWhenSusscess, onPaintComplete never comes.
class Painting : public RevealedSurface {
public:
    static void Describe(Fields<Painting>& fields);

    Color brushColor;

private:
    void Stamp(Vec2 point) override;
    bool Work(size_t first, size_t count) override;
    void TestCompletion() override;

    Color _lastBrushColor;
};

}  // namespace Scripts::Common
