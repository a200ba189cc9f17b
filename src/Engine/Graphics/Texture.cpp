#include "Engine/Graphics/Texture.h"

#include "Engine/Core/World.h"
#include "Engine/Graphics/PageReader.h"

namespace Engine {
namespace {

// Sprites of one page tend to be read in a run, so the page last decoded stays until the frame ends.
struct LastPage : System {
    void Step(Phase phase) override {
        if (phase != Phase::Destruction) return;
        texture = nullptr;
        image = {};
    }

    Ref<const Texture> texture;
    Image image;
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
    LastPage& page = World::Get<LastPage>();
    if (page.texture != this) {
        page.image = ReadPage(Content::Locate(_fileName).value_or(""), _fileName, _width, _height);
        page.texture = this;
    }
    return page.image.Cropped(block);
}

}  // namespace Engine
