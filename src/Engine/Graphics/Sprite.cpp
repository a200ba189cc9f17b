#include "Engine/Graphics/Sprite.h"

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/Islands.h"
#include "Engine/Graphics/PageReader.h"

namespace Engine {

Asset<Sprite> Sprite::Load(const std::string& path) {
    const size_t mark = path.find('#');
    if (mark == std::string::npos) throw std::runtime_error("\"" + path + "\" is no sprite; write atlas#name");
    Asset<Sprite> sprite = LoadAsset<Atlas>(path.substr(0, mark))->Find(path.substr(mark + 1));
    if (!sprite) throw std::runtime_error("there is no sprite \"" + path + "\"");
    return sprite;
}

Asset<Sprite> Sprite::FromTexture(Asset<Texture> texture, float pixelsPerUnit, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, texture->Width(), texture->Height()};
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    return sprite;
}

namespace {

std::vector<std::vector<Vec2>> TraceOutline(const Image& pixels, Vec2 size, Rect bounds) {
    constexpr float kCellsPerUnit = 33;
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
        _outline = _tracing.valid() ? _tracing.get() : TraceOutline(ReadPixels(), Size(), Bounds());
        _tracing = {};
    }
    return *_outline;
}

void Sprite::TraceOutlineSoon() const {
    if (_outline || _tracing.valid() || !texture || texture->FileName().empty()) return;
    _tracing =
        std::async(std::launch::async, [name = texture->FileName(), width = texture->Width(),
                                        height = texture->Height(), rect = rect, size = Size(), bounds = Bounds()] {
            return TraceOutline(ReadPage(name, width, height).Cropped(rect), size, bounds);
        }).share();
}

}  // namespace Engine
