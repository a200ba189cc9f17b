/*
 * Lays scaled pictures out on one sheet in a grid, with a line of text under each. Add shrinks or
 * grows a picture to the cell width as it comes in, and Compose works out the sheet's size from
 * the tallest one and pastes the cells. Image rows count upwards here, so the first row of cells
 * has the highest y.
 */
#include "Engine/Graphics/ContactSheet.h"

#include <cairo.h>

#include "Engine/Core/LibraryHandle.h"

namespace Engine {
namespace {

constexpr int kGap = 4;
constexpr int kCaptionHeight = 18;
constexpr std::uint8_t kPaper = 48;

Image Caption(const std::string& text, int width) {
    const LibraryHandle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, kCaptionHeight));
    const LibraryHandle<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    cairo_set_font_size(pen.get(), 12);
    cairo_move_to(pen.get(), 2, 13);
    cairo_show_text(pen.get(), text.c_str());
    cairo_surface_flush(surface.get());

    // Cairo stores its rows from the top down, so they are read in reverse. Taking at least kPaper
    // makes inkless pixels match the sheet.
    const unsigned char* ink = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    Image caption(width, kCaptionHeight);
    for (int y = 0; y < kCaptionHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t grey = std::max(kPaper, ink[(kCaptionHeight - 1 - y) * stride + x]);
            caption.At(x, y) = {grey, grey, grey, 255};
        }
    }
    return caption;
}

}  // namespace

void ContactSheet::Add(const Image& picture, std::string caption) {
    // The aspect is kept: 640 by 480 in a 320 cell gives 480 * 320 / 640 = 240.
    const int height = std::max(1, picture.height * _cellWidth / std::max(picture.width, 1));
    _cells.push_back({picture.Resized(_cellWidth, height), std::move(caption)});
}

Image ContactSheet::Compose() const {
    const int count = static_cast<int>(_cells.size());
    int tallest = 0;
    for (const Cell& cell : _cells) tallest = std::max(tallest, cell.picture.height);
    const int columnWidth = _cellWidth + kGap;
    const int rowHeight = tallest + kCaptionHeight + kGap;
    // Rounds up, so 7 cells in 6 columns take 2 rows. With no cells, the sheet is just a kGap
    // square.
    const int rows = (count + _columns - 1) / _columns;

    Image sheet(std::min(count, _columns) * columnWidth + kGap, rows * rowHeight + kGap, {kPaper, kPaper, kPaper, 255});
    for (int i = 0; i < count; ++i) {
        const int x = kGap + i % _columns * columnWidth;
        // This is the bottom of the cell, where the caption goes, with the picture above it. In
        // the last row it equals kGap.
        const int y = sheet.height - (i / _columns + 1) * rowHeight;
        sheet.Paste(Caption(_cells[i].caption, _cellWidth), x, y);
        sheet.Paste(_cells[i].picture, x, y + kCaptionHeight);
    }
    return sheet;
}

}  // namespace Engine
