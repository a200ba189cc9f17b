#include "Engine/Graphics/Texture.h"

#include "Engine/Core/World.h"
#include "Engine/Graphics/PageReader.h"

namespace Engine {
namespace {

// Sprites of one page tend to be read in a run, often beside those of another, as a surface's picture is beside its
// brush: so the two pages last decoded stay until the frame ends.
struct LastPages : System {
    void Step(Phase phase) override {
        if (phase == Phase::Destruction) pages = {};
    }

    struct Page {
        Ref<const Texture> texture;
        Image image;
    };
    // The latest first.
    std::array<Page, 2> pages;
};

}  // namespace

Texture::Texture(std::string fileName, int width, int height)
    : _fileName(std::move(fileName)), _width(width), _height(height) {}

Texture::Texture(Image image) : _width(image.width), _height(image.height), _image(std::move(image)) {}

Asset<Texture> Texture::Decode(std::string_view bytes, int maxSide) {
    std::optional<Image> image = Image::Decode(bytes, maxSide);
    return image ? FromImage(std::move(*image)) : nullptr;
}

Image Texture::Read(PixelRect block) const {
    if (_fileName.empty()) return _image.Cropped(block);
    std::array<LastPages::Page, 2>& pages = World::Get<LastPages>().pages;
    if (pages[0].texture != this) {
        std::swap(pages[0], pages[1]);
        if (pages[0].texture != this) {
            pages[0] = {};
            pages[0].image = ReadPage(Content::Locate(_fileName).value_or(""), _fileName, _width, _height);
            pages[0].texture = this;
        }
    }
    return pages[0].image.Cropped(block);
}

}  // namespace Engine
