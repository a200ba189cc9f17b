/*
 * Turns a baked JSON manifest into sprites, changing its y-down pixel rectangles into y-up ones
 * and its pivots into fractions. Load takes each page from a shared cache and asks the decoder to
 * prefetch it, then fills the sprite map, which Find, Get and Names only read. A missing file or
 * required key throws, so no half-filled atlas is returned.
 */
#include "Engine/Graphics/Atlas.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/PageDecoder.h"

namespace Engine {
namespace {

// Rigs of one animal share its cast's page: one texture for them all, drawn from one uploaded copy.
Asset<Texture> SharedPage(const std::string& fileName, int width, int height) {
    static std::map<std::tuple<std::string, int, int>, std::weak_ptr<Texture>> pages;
    // The cache holds weak pointers and so keeps no page alive; a new or expired entry locks to
    // null, and the texture is made anew.
    std::weak_ptr<Texture>& entry = pages[{fileName, width, height}];
    Asset<Texture> page = entry.lock();
    if (!page) entry = page = std::make_shared<Texture>(fileName, width, height);
    return page;
}

}  // namespace

Asset<Atlas> Atlas::Load(const std::string& path) {
    const std::string fileName = path + std::string(kEnding);
    if (!Content::Exists(fileName)) throw std::runtime_error("there is no atlas \"" + path + "\"");
    const auto manifest = nlohmann::json::parse(Content::ReadBytes(fileName));

    std::vector<Asset<Texture>> pages;
    for (const auto& page : manifest.at("pages")) {
        pages.push_back(SharedPage(page.at("file"), page.at("width"), page.at("height")));
        World::Get<PageDecoder>().Prefetch(*pages.back());
    }

    auto atlas = std::make_shared<Atlas>();
    atlas->_path = path;
    for (const auto& [name, entry] : manifest.at("sprites").items()) {
        const auto [x, y, width, height] = entry.at("rect").get<std::array<int, 4>>();
        const auto [pivotX, pivotY] = entry.at("pivot").get<std::array<float, 2>>();
        const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});

        Sprite& sprite = atlas->_sprites[name];
        sprite.name = name;
        sprite.texture = pages.at(entry.at("page"));
        // Measured from the page's bottom: on a page 512 high, y 100 and height 50 give 512 - 100
        // - 50 = 362.
        sprite.rect = {x, sprite.texture->Height() - y - height, width, height};
        // A pivot 10 down in a rect 40 high becomes 1 - 10 / 40 = 0.75; the max keeps an empty
        // rect from dividing by zero.
        sprite.pivot = {pivotX / std::max(width, 1), 1 - pivotY / std::max(height, 1)};
        const float unit = sprite.pixelsPerUnit = entry.at("density").get<float>() * kPixelsPerUnit;
        sprite.border = {left / unit, bottom / unit, right / unit, top / unit};
        if (const auto opaque = entry.find("opaque"); opaque != entry.end()) {
            const auto [fromLeft, fromTop, opaqueWidth, opaqueHeight] = opaque->get<std::array<int, 4>>();
            sprite.opaque =
                PixelRect{x + fromLeft, sprite.rect.y + height - fromTop - opaqueHeight, opaqueWidth, opaqueHeight}
                    .Within(sprite.rect);
        }
    }
    return atlas;
}

Asset<Sprite> Atlas::Find(std::string_view name) {
    const auto found = _sprites.find(name);
    // Shares ownership of the whole atlas while pointing at one sprite, whose address in the map
    // stays put.
    return found == _sprites.end() ? nullptr : Asset<Sprite>(shared_from_this(), &found->second);
}

Asset<Sprite> Atlas::Get(std::string_view name) {
    Asset<Sprite> sprite = Find(name);
    if (!sprite) Log::Error("there is no sprite \"{}#{}\"", _path, name);
    return sprite;
}

std::vector<std::string> Atlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : _sprites) names.push_back(name);
    return names;
}

}  // namespace Engine
