#pragma once

#include <memory>
#include <optional>

#include "Engine/Graphics/Image.h"
#include "Engine/Text/RichText.h"

namespace Engine {

// A text set in lines: shaped, ordered and wrapped. Positions are in design pixels from its top left corner, y down.
class TextLayout {
public:
    struct Source {
        std::string text;
        bool richText = true;
        std::string families;
        int weight = 400;
        float size = 32;
        float lineSpacing = 1;
        // 0 left, 0.5 centre, 1 right; a right-to-left paragraph has the ends swapped.
        float align = 0.5f;
        // Lines wrap here; it may be infinite.
        float width = 0;
        // Ends what runs beyond this height with an ellipsis.
        std::optional<float> cutHeight;
        // A tag such as "ja"; it chooses among the forms of Han characters.
        std::string language;

        bool operator==(const Source&) const = default;
    };
    struct Ink {
        Color color;
        float thicken = 0;
        float outline = 0;
        Color outlineColor;
        // Texture pixels to a design pixel.
        float density = 1;

        bool operator==(const Ink&) const = default;
    };
    struct Picture {
        Image image;
        Rect area;
    };

    explicit TextLayout(const Source& source);
    ~TextLayout();

    // The box round the lines.
    Rect Extent() const;
    int LineCount() const;
    // Whether a word had to be broken because it is longer than a line.
    bool BreaksWord() const;
    // Characters that no installed font has.
    int MissingGlyphs() const;
    std::optional<std::string> LinkAt(Vec2 point) const;
    // The upright line before that byte of the plain text, and the byte nearest to a point.
    Rect Caret(size_t byte) const;
    size_t ByteAt(Vec2 point) const;
    Picture Rasterise(const Ink& ink) const;

private:
    struct Lines;
    RichText _text;
    std::unique_ptr<Lines> _lines;
};

}  // namespace Engine
