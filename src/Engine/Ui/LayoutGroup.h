#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Alignment.h"
#include "Engine/Ui/Layout.h"

namespace Engine {

class RectTransform;

// Sets the active child rectangles out in rows, left to right and top to bottom. They keep their own sizes.
class LayoutGroup final : public Component, public Measurable {
public:
    static void Describe(Fields<LayoutGroup>& fields);
    void OnLoaded() override;
    Vec2 PreferredSize(float maxWidth) override;
    void Arrange();

    // Children to a row: 0 makes one row, 1 a column, more a grid.
    int columns = 0;
    Vec2 spacing;
    Vec2 padding;
    Alignment align = Alignment::Center;

private:
    struct Row {
        std::vector<RectTransform*> cells;
        Vec2 size;
    };
    std::vector<Row> Rows() const;
    Vec2 SizeOf(const std::vector<Row>& rows) const;
};

}  // namespace Engine
