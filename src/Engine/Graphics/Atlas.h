#pragma once

#include "Engine/Graphics/Sprite.h"

namespace Engine {

// Sprites by name. The bake writes "<resource path>.atlas.json" and its pages:
//
//   {"pages":   [{"file": "Skin/tools.0.png", "width": 1024, "height": 512}],
//    "sprites": {"tissue": {"page": 0, "rect": [x, y, w, h], "pivot": [x, y], "density": 1.5, "border": [l, t, r, b],
//                           "opaque": [x, y, w, h]}}}
//
// All numbers are texture pixels, y down: rect from the page's top left, pivot and opaque from the rect's top left.
// The border may be left out, and so may opaque, a rectangle of wholly opaque pixels that the painter need not paint
// under. Pages are RGBA PNGs with straight alpha, of any size up to 4096, named from the data folder. Leave
// 8 pixels between sprites, since shrunk ones are read from halved copies of the page; a sprite that is solid up to
// its edge (a wall, a sliced panel) should have that edge repeated outwards.
class Atlas : public std::enable_shared_from_this<Atlas> {
public:
    static constexpr std::string_view kEnding = ".atlas.json";

    static Asset<Atlas> Load(const std::string& path);

    // Null when there is none. A sprite keeps its atlas loaded.
    Asset<Sprite> Find(std::string_view name);
    // Logs an error when there is none.
    Asset<Sprite> Get(std::string_view name);
    // Sorted.
    std::vector<std::string> Names() const;
    const std::string& Path() const { return _path; }

private:
    std::string _path;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace Engine
