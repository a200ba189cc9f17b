/*
 * Lays a text out, fits it to its rectangle and draws it. SourceFor gathers what a layout depends
 * on, and two caches are compared with it: PreferredSize keeps a measure for the fitter, and Lines
 * keeps the layout that is shown, shrunk or cut to the room. LinesToLocal carries that layout into
 * the object's space for bounds, links and drawing. Draw keeps a texture of it until the layout or
 * the ink changes.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Host/Locale.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/SizeFitter.h"

namespace Engine {
namespace {
constexpr Color kInk{72 / 255.0f, 42 / 255.0f, 20 / 255.0f};

// Only the languages that write Han characters each in their own way need telling apart.
const char* PlayerLanguage() {
    switch (Locale::Language()) {
        case SystemLanguage::Japanese: return "ja";
        case SystemLanguage::Korean: return "ko";
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return "zh-cn";
        case SystemLanguage::ChineseTraditional: return "zh-tw";
        default: return "en";
    }
}

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Describe(Fields<Text>& fields) {
    fields.Base<Graphic>()
        .Optional("text", &Text::_text)
        .Optional("font", &Text::_font)
        .Optional("fontSize", &Text::fontSize)
        .Optional("minFontSize", &Text::minFontSize)
        .Optional("align", &Text::align)
        .Optional("lineSpacing", &Text::lineSpacing)
        .Optional("wrap", &Text::wrap)
        .Optional("ellipsis", &Text::ellipsis)
        .Optional("richText", &Text::richText)
        .Optional("outline", &Text::outline)
        .Optional("outlineColor", &Text::outlineColor)
        .Optional("language", &Text::language);
}

Text::Text() {
    color = kInk;
    raycastTarget = false;
}

void Text::SetText(std::string text) {
    _text = std::move(text);
    Refit();
}

const Font& Text::GetFont() const {
    if (!_font) _font = LoadAsset<Font>("");
    return *_font;
}

void Text::SetFont(Asset<Font> font) {
    _font = std::move(font);
    Refit();
}

void Text::Refit() {
    SizeFitter* fitter = GetComponent<SizeFitter>();
    if (fitter && fitter->IsEnabled()) fitter->Fit();
}

TextLayout::Source Text::SourceFor(float width) const {
    return {.text = _text,
            .richText = richText,
            .families = GetFont().families,
            .weight = GetFont().weight,
            .size = fontSize,
            .lineSpacing = lineSpacing,
            .align = Fraction(align).x,
            .width = wrap && width > 0 ? width : kUnbounded,
            .language = language.empty() ? PlayerLanguage() : language};
}

Vec2 Text::PreferredSize(float maxWidth) {
    if (_text.empty()) return {};
    if (TextLayout::Source source = SourceFor(maxWidth); source != _measured) {
        // Rounded up, so that a rectangle of this size is not a fraction too small for its own
        // text.
        _measuredSize = glm::ceil(TextLayout(source).Extent().Size());
        _measured = std::move(source);
    }
    return _measuredSize;
}

bool Text::Fits(const TextLayout& lines) const {
    const Vec2 room = RectTr().Size();
    const Vec2 over = lines.Extent().Size() - room;
    // A side of zero or less counts as unlimited, and an excess under half a unit is let pass. A
    // broken word counts as not fitting, so the text shrinks before it settles for splitting one.
    return (room.x <= 0 || over.x < 0.5f) && (room.y <= 0 || over.y < 0.5f) && !lines.BreaksWord();
}

const TextLayout& Text::Lines() {
    const Vec2 room = RectTr().Size();
    TextLayout::Source source = SourceFor(room.x);
    const bool heightMatters = minFontSize || ellipsis;
    // The room is compared only if the text may shrink or be cut. Otherwise the width in the
    // source is enough, and a change of height keeps the layout.
    if (_lines && source == _set && minFontSize == _setDownTo && (!heightMatters || room == _setIn)) return *_lines;
    // Kept as it is before shrinking, since the next call compares it with an unshrunk source.
    _set = source;
    _setIn = room;
    _setDownTo = minFontSize;
    _texture = nullptr;

    _lines = std::make_unique<TextLayout>(source);
    // Does not run without a minFontSize below fontSize. From 42 with a minimum of 30 it tries 37,
    // 33 and then 30.
    while (source.size > minFontSize.value_or(fontSize) && !Fits(*_lines)) {
        constexpr float kShrink = 0.9f;
        source.size = std::max(*minFontSize, std::floor(source.size * kShrink));
        _lines = std::make_unique<TextLayout>(source);
    }
    if (ellipsis && !Fits(*_lines)) {
        // The cut needs the real width, which the source lacks when wrapping is off.
        source.width = room.x;
        source.cutHeight = wrap ? room.y : 0;
        _lines = std::make_unique<TextLayout>(source);
    }
    _shownSize = source.size;
    return *_lines;
}

bool Text::Overflows() { return !Fits(Lines()); }

Affine Text::LinesToLocal() {
    const Rect extent = Lines().Extent();
    const Rect bounds = RectTr().Bounds();
    const Vec2 spare = (bounds.Size() - extent.Size()) * Fraction(align);
    // Wrapped lines have been aligned across the rectangle already.
    const float left = std::isfinite(_set.width) ? 0 : spare.x - extent.min.x;
    // Lines run downwards and the object's space upwards, hence the -1. Lines from 0 to 20,
    // centred in a height of 50, have 15 to spare below, so their top lies 15 + 20 = 35 above the
    // bottom edge.
    return {{1, 0}, {0, -1}, bounds.min + Vec2(left, spare.y + extent.max.y)};
}

std::optional<std::string> Text::LinkAt(Vec2 worldPoint) {
    return Lines().LinkAt(LinesToLocal().Inverse() * Object().ToLocal(worldPoint));
}

Rect Text::Bounds() {
    if (_text.empty()) return Graphic::Bounds();
    return Object().ToWorld() * LinesToLocal() * Lines().Extent();
}

void Text::Draw(DrawList& list) {
    if (_text.empty()) return;
    Affine toWorld = Object().ToWorld() * LinesToLocal();

    // Rasterised for the canvas's own scale, so that popping in or shrinking under a finger does not do it again.
    const float canvasDensity = Object().GetComponentInParent<Canvas>()->Object().Scale().y * list.PixelsPerUnit();
    const float density = length(toWorld.y) * list.PixelsPerUnit();
    // The picture may be stretched this far before a denser one is made. On a canvas density of 2,
    // anything up to 2.5 keeps 2, while 3 gives ceil(1.2) = 2 times that, so 4.
    constexpr float kMostStretch = 1.25f;
    // The ink is opaque and the quad below carries the alpha, so fading does not rasterise again.
    const TextLayout::Ink ink{
        .color = color.WithAlpha(1),
        .thicken = GetFont().thicken * _shownSize,
        .outline = outline,
        .outlineColor = outlineColor,
        .density =
            std::round(canvasDensity * std::max(1.0f, std::ceil(density / canvasDensity / kMostStretch)) * 4096) /
            4096};
    // Worded to catch NaN as well: a canvas scaled to zero gives 0 or, through 0 * infinity, NaN.
    if (!(ink.density > 0)) return;
    if (!_texture || ink != _ink) {
        // The lines are current here, because LinesToLocal went through Lines, which also drops
        // the texture when it lays out anew.
        TextLayout::Picture picture = _lines->Rasterise(ink);
        _texture = Texture::FromImage(std::move(picture.image));
        _textureArea = picture.area;
        _ink = ink;
    }

    const Vec2 onScreen = (toWorld.origin - list.View().min) * list.PixelsPerUnit();
    // Moves the origin to the nearest whole pixel, so 10.3 on screen becomes 10.
    toWorld.origin += (glm::round(onScreen) - onScreen) / list.PixelsPerUnit();
    list.AddQuad(_texture.get(), toWorld, _textureArea, {{0, 1}, {1, 0}}, tint * kWhite.WithAlpha(color.a));
}

}  // namespace Engine
