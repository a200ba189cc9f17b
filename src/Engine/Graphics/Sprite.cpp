#include "Engine/Graphics/Sprite.h"

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/Islands.h"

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

const std::vector<std::vector<Vec2>>& Sprite::Outline() const {
    if (!_outline) {
        constexpr float kCellsPerUnit = 33;
        const glm::ivec2 cells = glm::max(glm::round(Size() * kCellsPerUnit), 1.0f);
        _outline = TraceIslands(ReadPixels().Resized(cells.x, cells.y));
        for (std::vector<Vec2>& path : *_outline) {
            for (Vec2& point : path) point = Bounds().min + point / Vec2(cells) * Size();
        }
    }
    return *_outline;
}

}  // namespace Engine
