#include "Engine/Graphics/TextureStore.h"

#include <future>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr size_t kBudgetBytes = 56 << 20;
// A page used within this time stays whatever the budget, so that a blinking sprite is not read again and again.
constexpr int kGraceFrames = 120;
// Each one holds a whole decoded page.
constexpr size_t kDecodersAtOnce = 3;
// Further halving would mix neighbouring sprites.
constexpr int kHalvings = 3;

Image Premultiplied(Image image) {
    if (std::exchange(image.premultiplied, true)) return image;
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return image;
}

void Write(const Image& image, int x, int y) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

}  // namespace

size_t TextureStore::Copy::Bytes() const {
    const size_t whole = sizeof(Pixel) * source->Width() * source->Height();
    return hasHalves ? whole * 4 / 3 : whole;
}

void TextureStore::Prepare(std::span<const Texture* const> textures) {
    ++_frame;
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.source; });

    std::vector<Copy*> missing;
    for (const Texture* texture : textures) {
        Copy& copy = _copies[texture];
        if (std::exchange(copy.lastFrame, _frame) == _frame) continue;
        copy.source = texture;
        const PixelRect changed = texture->TakeChanges();
        if (!copy.name) {
            missing.push_back(&copy);
        } else if (!changed.IsEmpty()) {
            glBindTexture(GL_TEXTURE_2D, copy.name);
            Write(Premultiplied(texture->Pixels().Cropped(changed)), changed.x, changed.y);
            copy.halvesAreCurrent = false;
        }
    }
    Evict();
    for (size_t first = 0; first < missing.size(); first += kDecodersAtOnce) {
        Load(std::span(missing).subspan(first, std::min(kDecodersAtOnce, missing.size() - first)));
    }
}

void TextureStore::Evict() {
    size_t bytes = 0;
    for (const auto& [texture, copy] : _copies) bytes += copy.Bytes();
    while (bytes > kBudgetBytes) {
        const auto oldest = std::ranges::min_element(_copies, {}, [](auto& entry) { return entry.second.lastFrame; });
        if (_frame - oldest->second.lastFrame < kGraceFrames) return;
        bytes -= oldest->second.Bytes();
        _copies.erase(oldest);
    }
}

void TextureStore::Load(std::span<Copy* const> missing) {
    std::vector<std::future<Image>> images;
    for (const Copy* copy : missing) {
        const bool isPage = !copy->source->FileName().empty();
        images.push_back(std::async(isPage && !images.empty() ? std::launch::async : std::launch::deferred,
                                    [isPage, texture = copy->source.Get()] {
                                        return Premultiplied(isPage ? texture->ReadFile() : texture->Pixels());
                                    }));
    }
    for (size_t i = 0; i < missing.size(); ++i) {
        // A broken page is reported once and draws nothing.
        Image image(1, 1);
        Log::Guarded([&] { image = images[i].get(); });
        missing[i]->name = Gl::MakeTexture(image.width, image.height);
        Write(image, 0, 0);
    }
}

void TextureStore::Bind(const Texture& texture, bool shrunk) {
    Copy& copy = _copies.at(&texture);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (shrunk && !copy.halvesAreCurrent) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kHalvings);
        glGenerateMipmap(GL_TEXTURE_2D);
        copy.hasHalves = copy.halvesAreCurrent = true;
    }
    if (std::exchange(copy.usesHalves, shrunk) != shrunk) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
}

}  // namespace Engine
