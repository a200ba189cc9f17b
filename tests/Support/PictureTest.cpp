/*
 * Reads single pixels from the last captured picture, and paints sprites from a function of
 * position.
 */
#include "Support/PictureTest.h"

#include "Engine/Graphics/Camera.h"

namespace Engine {

Pixel PictureTest::PixelAt(Vec2 worldPoint) const {
    const glm::ivec2 pixel = Camera::Main()->WorldToScreen(worldPoint);
    return _picture.Cropped({pixel.x, pixel.y, 1, 1}).pixels[0];
}

Asset<Sprite> PaintSprite(Vec2 size, const std::function<Color(Vec2)>& colorAt) {
    Image image(std::lround(size.x * kPixelsPerUnit), std::lround(size.y * kPixelsPerUnit));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The half takes the pixel's centre: in a sprite 1 unit wide, x 0 gives 0.005 - 0.5 =
            // -0.495.
            image.At(x, y) = Pixel::From(colorAt((Vec2(x, y) + 0.5f) / kPixelsPerUnit - size / 2.0f));
        }
    }
    return Sprite::FromTexture(Texture::FromImage(std::move(image)));
}

Asset<Sprite> DiscSprite(float radius, Color color) {
    return PaintSprite(Vec2(2 * radius), [=](Vec2 point) { return length(point) <= radius ? color : kClear; });
}

}  // namespace Engine
