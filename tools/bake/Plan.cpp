/*
 * Turns atlas sheets and rigs into named sprites that point at planned pictures. AddAtlas and
 * AddRig both end in Add, which files each recipe under its key, so that equal recipes share one
 * picture. The sprites hold plain pointers into `pictures`: they survive the growth of that map,
 * but not the erasing of an entry. Facts and opaque areas are left at their defaults here.
 */
#include "Plan.h"

#include <fmt/format.h>

#include "Drawing.h"

namespace Bake {
namespace {

using Engine::DataNode;
using Engine::Vec2;

constexpr float kDefaultDensity = 1.5f;

// "#f80" becomes "#ff8800". Only the length is tested, so AsColor judges the rest. The word is
// taken by value, which leaves the caller's node as it was written.
Engine::Color ReadColor(DataNode word) {
    const std::string& text = word.text;
    if (text.size() == 4) word.text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
    return word.AsColor();
}

// The sprite's own density beats that of its sheet's root, and a bad value is blamed on whichever
// of the two carries it.
float ReadDensity(SvgElement sprite) {
    for (const SvgElement element : {sprite, sprite.sheet->Root()}) {
        if (!element.Has("data-density")) continue;
        const float density = element.Numbers("data-density", 1)[0];
        if (density <= 0) element.Fail("data-density", "must be above 0");
        return density;
    }
    return kDefaultDensity;
}

Recipe ReadRecipe(SvgElement sprite) {
    Recipe recipe{.density = ReadDensity(sprite), .keepsSolidSides = true, .hasMargin = !sprite.Has("data-border")};
    if (sprite.Has("data-box")) {
        const std::vector<float> box = sprite.Numbers("data-box", 4);
        if (box[2] <= 0 || box[3] <= 0) sprite.Fail("data-box", "needs a width and a height");
        // From x, y, width and height to two corners: "10 20 30 40" gives (10, 20) and (40, 60).
        recipe.box = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
    }
    if (sprite.Has("data-edge")) {
        const DataNode edge = sprite.Words("data-edge");
        if (edge.items.size() != 2) edge.Fail("must be a width and a colour");
        recipe.edgeWidth = std::max(0.0f, edge.items[0].AsFloat());
        recipe.edgeColor = ReadColor(edge.items[1]);
    }
    if (sprite.Has("data-flat")) {
        const DataNode flat = sprite.Words("data-flat");
        if (flat.items.size() != 1) flat.Fail("must be a colour");
        recipe.flatColor = ReadColor(flat.items[0]);
    }
    if (sprite.Has("data-grey")) recipe.greyOpacity = sprite.Numbers("data-grey", 1)[0];
    return recipe;
}

}  // namespace

// The key is taken before the recipe is moved away. A known key keeps its first entry, so the
// first source to ask for a picture is the one blamed for it.
const PlannedPicture* Plan::Add(Recipe recipe, const DataNode& source) {
    const std::string key = recipe.Key();
    return &pictures.try_emplace(key, std::move(recipe), key, source).first->second;
}

void Plan::AddAtlas(const std::string& path) {
    const SvgSheet& sheet = _sources.Sheet(path + std::string(SvgSheet::kAtlasEnding));
    std::vector<PlannedSprite> sprites;
    for (const pugi::xml_node node : sheet.Root().node) {
        if (!sheet.IsSprite(node)) continue;
        const SvgElement element{&sheet, node};
        if (std::ranges::count(sprites, element.Text("id"), &PlannedSprite::name) > 0) {
            element.Fail("id", fmt::format("\"{}\" is written twice", element.Text("id")));
        }
        sprites.push_back(ReadSprite(element, path));
    }
    // Stored only once every sprite has been read, so a fault leaves no half atlas behind, though
    // pictures already added stay.
    atlases[path] = std::move(sprites);
}

PlannedSprite Plan::ReadSprite(SvgElement element, const std::string& path) {
    PlannedSprite sprite{.name = element.Text("id"), .group = path + "#" + element.Text("data-page")};
    // Without data-pivot the pivot stays at (0, 0); only "center" clears it.
    if (element.Text("data-pivot") == "center") {
        sprite.pivot.reset();
    } else if (element.Has("data-pivot")) {
        const std::vector<float> pivot = element.Numbers("data-pivot", 2);
        sprite.pivot = Vec2(pivot[0], pivot[1]);
    }
    if (element.Has("data-border")) sprite.border = element.Numbers("data-border", 4);
    Recipe recipe = ReadRecipe(element);
    recipe.drawing = Drawing::OfSprite(_sources, element);
    DataNode source = element.Words("id");
    // Words names its node after the attribute, "id"; the sprite's own name says more in an error.
    source.key = sprite.name;
    sprite.picture = Add(std::move(recipe), source);
    return sprite;
}

void Plan::AddRig(const std::string& path) {
    const RigArt& art = _sources.Rig(path);
    std::string sheets;
    for (const SvgSheet* sheet : art.scope) sheets += sheet->fileName + " ";
    // All the rigs of one character share the pages of a skin, so that its pieces are stored once.
    const std::string& family = art.source.prefix.empty() ? sheets : art.source.prefix;

    // Gathered apart, so that a fault adds none of the rig's atlases. The merge at the end keeps
    // any atlas that already has the same name.
    decltype(atlases) skins;
    for (const Engine::Rig::Skin& skin : art.rig.skins) {
        std::vector<PlannedSprite>& sprites = skins[path + "." + skin.name];
        for (const Engine::Rig::Slot& slot : art.rig.slots) {
            for (size_t i = 0; i < slot.attachments.size(); ++i) {
                // Stands for all that shapes the drawing. The layers go in by address, which works
                // because Sources keeps its sheets loaded. An equal look in another skin or rig
                // reuses the picture without composing its drawing.
                std::string look =
                    fmt::format("{}|{}|{}|{}", sheets, skin.styleClass, slot.styleClass, art.source.density);
                for (const SvgElement layer : art.Layers(skin, slot, i)) {
                    look += fmt::format("|{}", fmt::ptr(layer.node.internal_object()));
                }
                const PlannedPicture*& picture = _attachments[look];
                if (!picture) {
                    picture =
                        Add({Drawing::OfAttachment(_sources, art, skin, slot, i), art.source.density}, slot.source);
                }
                sprites.push_back({.name = slot.name + "/" + slot.attachments[i].name,
                                   .picture = picture,
                                   .group = family + "@" + skin.name,
                                   .mayBeEmpty = true});
            }
        }
    }
    atlases.merge(skins);
}

}  // namespace Bake
