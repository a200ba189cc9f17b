#include "Engine/Graphics/Texture.h"

#include <map>
#include <mutex>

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
                ++read;
            }
        }
        return pages[0].image;
    }

    struct Page {
        Ref<const Texture> texture;
        Image image;
    };
    std::array<Page, 2> pages;
    int read = 0;
};

// Reads blocks of pages on threads of their own. A page is decoded once for all the blocks of it asked for until its
// decoding ends, such as every surface of a scene that is loading.
struct PagesAhead : System {
    struct Reading {
        std::mutex lock;
        bool decoded = false;
        std::vector<std::pair<PixelRect, std::promise<Image>>> blocks;
    };

    void Step(Phase phase) override {
        if (phase != Phase::EndOfFrame) return;
        std::erase_if(threads, [](const std::future<void>& thread) {
            return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        std::erase_if(readings, [](const auto& entry) {
            const std::lock_guard lock(entry.second->lock);
            return entry.second->decoded;
        });
    }
    void Shutdown() override { threads.clear(); }

    std::future<Image> Read(const Texture& texture, PixelRect block) {
        const std::string key = fmt::format("{} {}x{}", texture.FileName(), texture.Width(), texture.Height());
        std::shared_ptr<Reading>& reading = readings[key];
        if (reading) {
            const std::lock_guard lock(reading->lock);
            if (!reading->decoded)
                return reading->blocks.emplace_back(block, std::promise<Image>()).second.get_future();
        }
        reading = std::make_shared<Reading>();
        std::future<Image> result = reading->blocks.emplace_back(block, std::promise<Image>()).second.get_future();
        threads.push_back(std::async(std::launch::async, [reading, name = texture.FileName(), width = texture.Width(),
                                                          height = texture.Height()] {
            Image page;
            std::exception_ptr error;
            try {
                page = ReadPage(name, width, height);
            } catch (...) {
                error = std::current_exception();
            }
            std::vector<std::pair<PixelRect, std::promise<Image>>> blocks;
            {
                const std::lock_guard lock(reading->lock);
                reading->decoded = true;
                blocks = std::move(reading->blocks);
            }
            for (auto& [rect, promise] : blocks) {
                error ? promise.set_exception(error) : promise.set_value(page.Cropped(rect));
            }
        }));
        return result;
    }

    std::map<std::string, std::shared_ptr<Reading>> readings;
    // Waited for as they go, so the world outlasts them.
    std::vector<std::future<void>> threads;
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

std::future<Image> Texture::ReadLater(PixelRect block) const {
    if (!_fileName.empty()) return World::Get<PagesAhead>().Read(*this, block);
    std::promise<Image> now;
    now.set_value(_image.Cropped(block));
    return now.get_future();
}

int Texture::PagesRead() { return World::Get<LastPages>().read; }

}  // namespace Engine
