#pragma once

#include "Engine/Graphics/Offscreen.h"
#include "Engine/Graphics/Sprite.h"
#include "Support/GameTest.h"

namespace Engine {

// A test that looks at what the screen would show.
class PictureTest : public GameTest {
protected:
    void Look() { _picture = _offscreen->Capture(); }
    // As a screen would show it, leaving out what may come a frame or two late.
    void Glance() { _picture = _offscreen->Capture(false); }
    // As a new screen would show it, with nothing kept of earlier frames.
    void LookAfresh() {
        _offscreen.reset();
        _offscreen.emplace();
        Look();
    }
    const Image& Picture() const { return _picture; }
    // Of the last look: a screen pixel, and the one at a world point of the main camera.
    Pixel ScreenPixel(int x, int y) const { return _picture.At(x, y); }
    Pixel PixelAt(Vec2 worldPoint) const;

private:
    std::optional<Offscreen> _offscreen{std::in_place};
    Image _picture;
};

// A sprite of 100 pixels to the unit, coloured by a function of the pixel's centre, in units from the middle.
Asset<Sprite> PaintSprite(Vec2 size, const std::function<Color(Vec2)>& colorAt);
Asset<Sprite> DiscSprite(float radius, Color color = kWhite);

MATCHER_P(LooksLike, color, "") {
    const Color miss = arg.ToColor() - color;
    return std::max({std::abs(miss.r), std::abs(miss.g), std::abs(miss.b)}) < 0.03f;
}

inline void PrintTo(const Pixel& p, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", p.r, p.g, p.b, p.a);
}
inline void PrintTo(const Color& color, std::ostream* out) { PrintTo(Pixel::From(color), out); }

}  // namespace Engine
