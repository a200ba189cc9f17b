/*
 * Lays out a text with Pango and draws it with Cairo. The constructor cuts and mends the source,
 * takes out its tags and sets everything on one PangoLayout; the other methods ask that same
 * layout, so what is measured, hit and drawn agrees. Byte positions are those of the plain text
 * without tags. Units and ToRect convert between pixels and Pango's units at the border.
 */
#include "Engine/Text/TextLayout.h"

#include <pango/pangocairo.h>

#include "Engine/Core/LibraryHandle.h"
#include "Engine/Core/World.h"
#include "Engine/Text/Utf8.h"

namespace Engine {
namespace {

constexpr Color kLinkColor{0.157f, 0.373f, 0.62f};
// Pango counts in 1024ths of a pixel in an int.
constexpr float kWidestLine = 100'000;
constexpr size_t kMostBytes = 6'000;

// Made when the first text is measured, so that a screen without words never pays for the fonts.
struct Typesetter {
    Typesetter() {
        // Unhinted, so that a line has the same width at every density.
        const LibraryHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context.get(), options.get());
        // By default Pango rounds glyph positions and widths to whole pixels, which would undo the
        // unhinted metrics above.
        pango_context_set_round_glyph_positions(context.get(), false);
    }

    LibraryHandle<PangoContext, g_object_unref> context{
        pango_font_map_create_context(pango_cairo_font_map_get_default())};
};

// The limit comes to 102,400,000 units, well inside an int, and leaves room for Pango to add such
// lengths up.
int Units(float pixels) { return pango_units_from_double(std::clamp(pixels, -kWidestLine, kWidestLine)); }

Rect ToRect(const PangoRectangle& box) {
    const Vec2 corner(box.x, box.y);
    return {corner / float(PANGO_SCALE), (corner + Vec2(box.width, box.height)) / float(PANGO_SCALE)};
}

void AddSpan(PangoAttrList* list, const RichText::Span& span) {
    const auto add = [&](PangoAttribute* attribute) {
        // Pango counts attribute ranges in bytes with the end left out, just as spans do. The list
        // takes ownership of the attribute.
        attribute->start_index = span.begin;
        attribute->end_index = span.end;
        pango_attr_list_insert(list, attribute);
    };
    const auto paint = [&](Color color) {
        add(pango_attr_foreground_new(color.r * 0xffff, color.g * 0xffff, color.b * 0xffff));
        // Pango's renderer takes alpha 0 as not set, which would draw a wholly transparent colour
        // opaque, so the least value is 1.
        add(pango_attr_foreground_alpha_new(std::max(1.0f, color.a * 0xffff)));
    };
    switch (span.style) {
        case RichText::Style::B: return add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        case RichText::Style::I: return add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        case RichText::Style::Size: return add(pango_attr_size_new_absolute(Units(span.size)));
        case RichText::Style::Color: return paint(span.color);
        case RichText::Style::Link: paint(kLinkColor); [[fallthrough]];
        case RichText::Style::U: return add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
}

Image ToImage(cairo_surface_t* surface) {
    // Cairo may still hold drawing back; the pixels can be read directly only after a flush.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    // Cairo's ARGB32 holds colours already multiplied by their alpha.
    image.premultiplied = true;
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < image.width; ++x) {
            const auto byte = [&](int shift) { return static_cast<std::uint8_t>(row[x] >> shift); };
            // Cairo's first row is the top one and goes to the highest y of the image. Each pixel
            // is one 32-bit number with alpha in its top byte, so shifts read it right in either
            // byte order.
            image.At(x, image.height - 1 - y) = {byte(16), byte(8), byte(0), byte(24)};
        }
    }
    return image;
}

}  // namespace

struct TextLayout::Lines {
    LibraryHandle<PangoLayout, g_object_unref> layout{pango_layout_new(World::Get<Typesetter>().context.get())};
};

TextLayout::TextLayout(const Source& source) : _lines(std::make_unique<Lines>()) {
    // Cut first and mended after, since the cut can fall inside a letter of several bytes. Tags
    // count towards the limit.
    const std::string text = Utf8::Mended(std::string_view(source.text).substr(0, kMostBytes));
    _text = source.richText ? RichText::Parse(text) : RichText{text};
    PangoLayout* layout = _lines->layout.get();

    const LibraryHandle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), source.families.c_str());
    pango_font_description_set_weight(font.get(), PangoWeight(source.weight));
    pango_font_description_set_absolute_size(font.get(), Units(source.size));
    pango_layout_set_font_description(layout, font.get());

    const LibraryHandle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(),
                           pango_attr_language_new(pango_language_from_string(source.language.c_str())));
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    for (const RichText::Span& span : _text.spans) AddSpan(attributes.get(), span);
    pango_layout_set_attributes(layout, attributes.get());

    pango_layout_set_text(layout, _text.plain.data(), _text.plain.size());
    // Pango adds this between lines: a lineSpacing of 1.2 at size 20 adds 4 pixels, and 1 adds
    // none.
    pango_layout_set_spacing(layout, Units((source.lineSpacing - 1) * source.size));
    // 0, 0.5 and 1 become 0, 1 and 2, Pango's left, centre and right.
    pango_layout_set_alignment(layout, PangoAlignment(std::lround(source.align * 2)));
    // A line breaks inside a word only when the word is too long for a line of its own; BreaksWord
    // looks for that.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // The hair of slack lets a line fit a rectangle that was measured from it.
    if (std::isfinite(source.width)) pango_layout_set_width(layout, Units(std::max(source.width, 1.0f) + 0.05f));
    if (source.cutHeight) {
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        // Pango reads a negative height as a number of lines, so the height is kept at 0 or more;
        // at 0 one line still shows.
        pango_layout_set_height(layout, Units(std::max(*source.cutHeight, 0.0f)));
    }
}

TextLayout::~TextLayout() = default;

Rect TextLayout::Extent() const {
    PangoRectangle logical;
    pango_layout_get_extents(_lines->layout.get(), nullptr, &logical);
    return ToRect(logical);
}

int TextLayout::LineCount() const { return pango_layout_get_line_count(_lines->layout.get()); }
int TextLayout::MissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(_lines->layout.get()); }

bool TextLayout::BreaksWord() const {
    const PangoLogAttr* characters = pango_layout_get_log_attrs_readonly(_lines->layout.get(), nullptr);
    // The first line starts with the text and not at a break, so it is passed over.
    for (int line = 1; line < LineCount(); ++line) {
        const int start = pango_layout_get_line_readonly(_lines->layout.get(), line)->start_index;
        // Lines start at a byte but the attributes go by character, so the bytes before are
        // counted as letters: after "é", byte 2 is character 1.
        if (!characters[Utf8::Length(std::string_view(_text.plain).substr(0, start))].is_line_break) return true;
    }
    return false;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    int byte = 0;
    // Pango answers false for a point outside the text, though it still gives the nearest byte;
    // without this test a click beside a link would open it.
    if (!pango_layout_xy_to_index(_lines->layout.get(), Units(point.x), Units(point.y), &byte, nullptr)) return {};
    for (const RichText::Span& span : _text.spans) {
        if (span.style == RichText::Style::Link && span.begin <= size_t(byte) && size_t(byte) < span.end)
            return span.link;
    }
    return {};
}

Rect TextLayout::Caret(size_t byte) const {
    PangoRectangle caret;
    // A position past the end gives the caret at the end of the text.
    pango_layout_get_cursor_pos(_lines->layout.get(), std::min(byte, _text.plain.size()), &caret, nullptr);
    return ToRect(caret);
}

size_t TextLayout::ByteAt(Vec2 point) const {
    int byte = 0;
    int beyond = 0;
    pango_layout_xy_to_index(_lines->layout.get(), Units(point.x), Units(point.y), &byte, &beyond);
    // Pango gives the start of the letter hit and how many characters to step over when the point
    // is on its far half. On the far half of a leading "é" that is byte 0 and 1 character, so the
    // result is 2. A point outside gives the nearest place.
    return byte + Utf8::Offset(std::string_view(_text.plain).substr(byte), beyond);
}

TextLayout::Picture TextLayout::Rasterise(const Ink& ink) const {
    PangoLayout* layout = _lines->layout.get();
    PangoRectangle drawn;
    pango_layout_get_extents(layout, &drawn, nullptr);
    // Room on each side for outline + thicken; the widest stroke reaches outline + thicken / 2
    // beyond the letters.
    const Vec2 reach = ToRect(drawn).Size() + 2 * (ink.outline + ink.thicken);
    constexpr float kSoftEdge = 2;
    // Lowers the density of a picture that would pass Image::kMaxSide. Of the 8 pixels held back,
    // the margins, the extra pixel and the rounding up below use 6 at most. The 1.0f keeps an
    // empty text from dividing by zero.
    const float density = std::min(ink.density, (Image::kMaxSide - 4 * kSoftEdge) / std::max({reach.x, reach.y, 1.0f}));
    const Vec2 corner = glm::floor((ToRect(drawn).Center() - reach / 2.0f) * density) - kSoftEdge;
    // The extra pixel makes up for the corner having been rounded down.
    const Vec2 pixels = glm::ceil(reach * density) + 2 * kSoftEdge + 1.0f;

    const LibraryHandle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y));
    const LibraryHandle<cairo_t, cairo_destroy> owner(cairo_create(surface.get()));
    cairo_t* pen = owner.get();
    // The corner is in picture pixels, so the shift must come before the scale.
    cairo_translate(pen, -corner.x, -corner.y);
    cairo_scale(pen, density, density);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    const auto stroke = [&](Color color, float width) {
        // The colour is set even when there is nothing to stroke, because pango_cairo_show_layout
        // below fills the letters with the colour set last.
        cairo_set_source_rgba(pen, color.r, color.g, color.b, color.a);
        if (width <= 0) return;
        cairo_set_line_width(pen, width);
        pango_cairo_layout_path(pen, layout);
        cairo_stroke(pen);
    };
    // Drawn first, so that the letters cover its inner half. With outline 3 and thicken 1 it is 7
    // wide and reaches 3.5 out, the thickened letter reaches 0.5, and 3 stay visible.
    if (ink.outline > 0) stroke(ink.outlineColor, 2 * ink.outline + ink.thicken);
    stroke(ink.color, ink.thicken);
    pango_cairo_show_layout(pen, layout);
    // Divided by the density that was really used, so the rectangle is in layout pixels even when
    // the picture was made coarser.
    return {ToImage(surface.get()), {corner / density, (corner + pixels) / density}};
}

}  // namespace Engine
