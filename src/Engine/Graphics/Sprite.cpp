/*
 * Makes sprites from atlas entries or whole textures, and traces their outlines at most once each,
 * either in place or ahead of time on another thread. Trace hands each sprite a future and the
 * thread fulfils it; Outline takes the result from there, or traces on the spot when none was
 * started, and caches it.
 */
#include "Engine/Graphics/Sprite.h"

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/Islands.h"
#include "Engine/Graphics/PageReader.h"

namespace Engine {

Asset<Sprite> Sprite::Load(const std::string& path) {
    // Splits at the first mark, so any later one belongs to the sprite's name.
    const size_t mark = path.find('#');
    if (mark == std::string::npos) throw std::runtime_error("\"" + path + "\" is no sprite; write atlas#name");
    Asset<Sprite> sprite = LoadAsset<Atlas>(path.substr(0, mark))->Find(path.substr(mark + 1));
    if (!sprite) throw std::runtime_error("there is no sprite \"" + path + "\"");
    return sprite;
}

Asset<Sprite> Sprite::FromTexture(Asset<Texture> texture, float pixelsPerUnit, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    // Reads the size before the texture is moved away below.
    sprite->rect = {0, 0, texture->Width(), texture->Height()};
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    return sprite;
}

namespace {

std::vector<std::vector<Vec2>> TraceOutline(const Image& pixels, Vec2 size, Rect bounds) {
    constexpr float kCellsPerUnit = 33;
    // A sprite of 2 by 1 units is traced on 66 by 33 cells, and the point (33, 33) lands 1 unit
    // right of and above the box's corner. At least one cell a side keeps the division below
    // sound.
    const glm::ivec2 cells = glm::max(glm::round(size * kCellsPerUnit), 1.0f);
    std::vector<std::vector<Vec2>> paths = TraceIslands(pixels.Resized(cells.x, cells.y));
    for (std::vector<Vec2>& path : paths) {
        for (Vec2& point : path) point = bounds.min + point / Vec2(cells) * size;
    }
    return paths;
}

}  // namespace

const std::vector<std::vector<Vec2>>& Sprite::Outline() const {
    if (!_outline) {
        // Waits for a trace under way and rethrows its failure. Then nothing is cached and the
        // future stays, so the next call throws again.
        _outline = _tracing.valid() ? _tracing.get() : TraceOutline(ReadPixels(), Size(), Bounds());
        _tracing = {};
    }
    return *_outline;
}

void Sprite::TraceOutlineSoon() const {
    const Sprite* const self = this;
    Trace(std::span(&self, 1));
}

void Sprite::TraceOutlinesSoon(std::span<const Asset<Sprite>> sprites) {
    std::vector<const Sprite*> each;
    for (const Asset<Sprite>& sprite : sprites) each.push_back(sprite.get());
    Trace(each);
}

void Sprite::Trace(std::span<const Sprite* const> sprites) {
    struct Job {
        std::promise<Paths> outline;
        PixelRect rect;
        Vec2 size;
        Rect bounds;
    };
    // By page, so that each is read once.
    std::map<std::tuple<std::string, int, int>, std::vector<Job>> pages;
    std::vector<const Sprite*> traced;
    for (const Sprite* sprite : sprites) {
        // The future set below also makes a sprite listed twice count once.
        if (!sprite || sprite->_outline || sprite->_tracing.valid() || !sprite->texture) continue;
        const Texture& page = *sprite->texture;
        // A page without a file name cannot be read by name, so Outline traces it in place.
        if (page.FileName().empty()) continue;
        // The job copies all that the thread needs, which therefore never touches the sprite
        // itself.
        Job& job = pages[{page.FileName(), page.Width(), page.Height()}].emplace_back();
        job.rect = sprite->rect;
        job.size = sprite->Size();
        job.bounds = sprite->Bounds();
        sprite->_tracing = job.outline.get_future().share();
        traced.push_back(sprite);
    }
    if (pages.empty()) return;
    // The future of std::async blocks in its destructor until the thread ends.
    const auto tracer =
        std::make_shared<std::future<void>>(std::async(std::launch::async, [pages = std::move(pages)]() mutable {
            for (auto& [page, jobs] : pages) {
                try {
                    const auto& [name, width, height] = page;
                    const Image pixels = ReadPage(name, width, height);
                    for (Job& job : jobs)
                        job.outline.set_value(TraceOutline(pixels.Cropped(job.rect), job.size, job.bounds));
                } catch (...) {
                    // As Outline would have thrown in place, for every sprite of the page not traced yet.
                    for (Job& job : jobs) {
                        // Setting a promise twice throws. If the second of three jobs fails, the
                        // first keeps its outline and the other two get the error; later pages are
                        // still traced.
                        try {
                            job.outline.set_exception(std::current_exception());
                        } catch (const std::future_error&) {
                            // Its outline was given.
                        }
                    }
                }
            }
        }));
    // Without these shares the future would die here, and this call would wait for the whole
    // trace.
    for (const Sprite* sprite : traced) sprite->_tracer = tracer;
}

}  // namespace Engine
