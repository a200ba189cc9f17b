#include "Engine/Graphics/TextureStore.h"

#include <malloc.h>

#include <future>
#include <list>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Graphics/PageReader.h"

namespace Engine {
namespace {

constexpr size_t kBudgetBytes = 48 << 20;
// A page used within this time stays whatever the budget, so that a blinking sprite is not read again and again.
constexpr int kGraceSteps = 60;
constexpr int kBandRows = 128;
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

TextureStore::TextureStore() {
    // Left to itself the allocator comes to keep freed blocks as large as a page, and software GL's pages are its
    // blocks.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    // Nor should each decoding thread keep a heap of its own.
    mallopt(M_ARENA_MAX, 2);
}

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
        copy.lastStep = Time::Frame();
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

    std::vector<Copy*> pages;
    for (Copy* copy : missing) {
        copy->name = Gl::MakeTexture(copy->source->Width(), copy->source->Height());
        if (copy->source->FileName().empty()) {
            Write(Premultiplied(copy->source->Pixels()), 0, 0);
        } else {
            pages.push_back(copy);
        }
    }
    LoadPages(pages);
}

void TextureStore::Evict() {
    size_t bytes = 0;
    for (const auto& [texture, copy] : _copies) bytes += copy.Bytes();
    while (bytes > kBudgetBytes) {
        const auto oldest = std::ranges::min_element(_copies, {}, [](auto& entry) { return entry.second.lastFrame; });
        if (std::abs(Time::Frame() - oldest->second.lastStep) < kGraceSteps) return;
        bytes -= oldest->second.Bytes();
        _copies.erase(oldest);
    }
}

// Each page decodes its next band on a thread of its own while the last is uploaded.
void TextureStore::LoadPages(const std::vector<Copy*>& pages) {
    struct Job {
        Copy* copy;
        std::optional<PageReader> reader;
        std::future<Image> band;

        void DecodeBand() {
            band = std::async(std::launch::async, [this, texture = copy->source.Get()] {
                if (!reader) reader.emplace(*texture);
                return Premultiplied(reader->Read(kBandRows));
            });
        }
        // False once there is no more to come.
        bool UploadBand() {
            try {
                const Image image = band.get();
                const int bottom = reader->RowsLeft();
                if (bottom > 0) DecodeBand();
                glBindTexture(GL_TEXTURE_2D, copy->name);
                Write(image, 0, bottom);
                return bottom > 0;
            } catch (const std::exception& error) {
                // A broken page is reported once and draws nothing.
                Log::Error("{}", error.what());
                copy->name = Gl::MakeTexture(1, 1);
                Write(Image(1, 1), 0, 0);
                return false;
            }
        }
    };

    std::list<Job> jobs;
    for (Copy* page : pages) jobs.emplace_back(page).DecodeBand();
    while (!jobs.empty()) jobs.remove_if([](Job& job) { return !job.UploadBand(); });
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
