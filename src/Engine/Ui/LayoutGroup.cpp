/*
 * Splits the child rectangles into rows, then measures or arranges from that split, so the size
 * asked for matches the room the rows take. The rows are worked out afresh on each call from the
 * children's current sizes, which therefore have to be settled first.
 */
#include "Engine/Ui/LayoutGroup.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(LayoutGroup);

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Optional("columns", &LayoutGroup::columns)
        .Optional("spacing", &LayoutGroup::spacing)
        .Optional("padding", &LayoutGroup::padding)
        .Optional("align", &LayoutGroup::align);
}

void LayoutGroup::OnLoaded() { RectTransform::Of(this); }

std::vector<LayoutGroup::Row> LayoutGroup::Rows() const {
    std::vector<Row> rows;
    for (const auto& child : Object().Children()) {
        RectTransform* cell = child->GetComponent<RectTransform>();
        if (!cell || !child->IsActiveSelf() || child->IsDoomed()) continue;
        // With columns at 0 this never matches, as a row here has at least one cell, so one row
        // takes them all.
        if (rows.empty() || std::ssize(rows.back().cells) == columns) rows.emplace_back();
        Row& row = rows.back();
        row.size = {row.size.x + cell->Width() + (row.cells.empty() ? 0 : spacing.x),
                    std::max(row.size.y, cell->Height())};
        row.cells.push_back(cell);
    }
    return rows;
}

Vec2 LayoutGroup::SizeOf(const std::vector<Row>& rows) const {
    // Starts one gap short because each row adds one: two rows of 30 with a spacing of 10 give -10
    // + 40 + 40 = 70.
    Vec2 size(0, rows.empty() ? 0 : -spacing.y);
    for (const Row& row : rows) size = {std::max(size.x, row.size.x), size.y + row.size.y + spacing.y};
    return size;
}

Vec2 LayoutGroup::PreferredSize(float) { return SizeOf(Rows()) + 2.0f * padding; }

void LayoutGroup::Arrange() {
    const std::vector<Row> rows = Rows();
    const Rect bounds = RectTransform::Of(this).Bounds();
    const Vec2 room = bounds.Size() - 2.0f * padding;
    const Vec2 share = Fraction(align);
    float top = bounds.max.y - padding.y - (room.y - SizeOf(rows).y) * (1 - share.y);
    for (const Row& row : rows) {
        float left = bounds.min.x + padding.x + (room.x - row.size.x) * share.x;
        for (RectTransform* cell : row.cells) {
            const Vec2 corner(left, top - row.size.y + (row.size.y - cell->Height()) * share.y);
            // Brings the anchor point up to date first; otherwise a later Place would shift the
            // cell from where it is put here.
            cell->Place();
            cell->SetLocalPosition(corner - cell->Bounds().min);
            left += cell->Width() + spacing.x;
        }
        top -= row.size.y + spacing.y;
    }
}

}  // namespace Engine
