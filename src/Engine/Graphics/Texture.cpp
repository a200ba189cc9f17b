#include "Engine/Graphics/Texture.h"

#include "Engine/Core/World.h"
#include "Engine/Graphics/PageReader.h"

namespace Engine {
namespace {

// Sprites of one page tend to be read in a run, often taking turns with a brush or a mask from another, so the two
// pages last decoded stay until the frame ends.
struct LastPages : System {
    void Step(Phase phase) override {
        if (phase != Phase::Destruction) return;
        pages = {};
    }

    const Image& Of(const Texture& texture) {
        if (pages[0].texture.Get() != &texture) {
            std::swap(pages[0], pages[1]);
            if (pages[0].texture.Get() != &texture) {
                const std::string& name = texture.FileName();
                pages[0] = {Ref<const Texture>(texture), ReadPage(name, texture.Width(), texture.Height())};
            }
        }
        return pages[0].image;
    }

    struct Page {
        Ref<const Texture> texture;
        Image image;
    };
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
    return World::Get<LastPages>().Of(*this).Cropped(block);
}

}  // namespace Engine
