#pragma once

#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Ui/Alignment.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"

namespace Engine {

// Words in a rectangle. They are set when first measured or drawn, and rasterised when drawn after a change.
// Unlike an image it lets pointers through unless raycastTarget is set.
class Text final : public Graphic, public Measurable {
public:
    static void Describe(Fields<Text>& fields);

    Text();

    const std::string& GetText() const { return _text; }
    // A SizeFitter beside it follows at once.
    void SetText(std::string text);
    const Font& GetFont() const;
    void SetFont(Asset<Font> font);

    Vec2 PreferredSize(float maxWidth = kUnbounded) override;
    // The lines as they are shown.
    const TextLayout& Lines();
    // Whether they run beyond the rectangle.
    bool Overflows();
    // The id of the link there.
    std::optional<std::string> LinkAt(Vec2 worldPoint);
    // From the lines' coordinates to the object's own.
    Affine LinesToLocal();

    Rect Bounds() override;
    void Draw(DrawList& list) override;

    float fontSize = 32;
    // When set, the text shrinks down to this size to fit its rectangle.
    std::optional<float> minFontSize;
    Alignment align = Alignment::Center;
    float lineSpacing = 1;
    // A rectangle with no width never wraps.
    bool wrap = true;
    bool ellipsis = false;
    // See RichText for the tags.
    bool richText = true;
    float outline = 0;
    Color outlineColor;
    // A tag such as "ja"; empty for the player's language.
    std::string language;

private:
    TextLayout::Source SourceFor(float width) const;
    bool Fits(const TextLayout& lines) const;
    void Refit();

    std::string _text;
    mutable Asset<Font> _font;

    TextLayout::Source _measured;
    Vec2 _measuredSize;

    TextLayout::Source _set;
    Vec2 _setIn;
    std::optional<float> _setDownTo;
    float _shownSize = 0;
    std::unique_ptr<TextLayout> _lines;

    TextLayout::Ink _ink;
    Asset<Texture> _texture;
    Rect _textureArea;
};

}  // namespace Engine
