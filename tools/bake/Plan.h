#pragma once

#include "PictureCache.h"
#include "Sources.h"

namespace Bake {

struct PlannedPicture {
    Recipe recipe;
    std::string key;
    // What is blamed when it cannot be drawn.
    Engine::DataNode source;
    PictureFacts facts;
    Engine::PixelRect opaque;
};

struct PlannedSprite {
    std::string name;
    const PlannedPicture* picture = nullptr;
    // Sprites of one group share pages, whichever atlases they belong to.
    std::string group;
    // In design pixels; none for the middle.
    std::optional<Engine::Vec2> pivot = Engine::Vec2();
    std::vector<float> border;
    bool mayBeEmpty = false;
};

// The atlases that the content calls for, and the pictures in them, each once. Faults are ContentErrors.
class Plan {
public:
    explicit Plan(Sources& sources) : _sources(sources) {}

    void AddAtlas(const std::string& path);
    // One atlas for each skin.
    void AddRig(const std::string& path);

    // By resource path.
    std::map<std::string, std::vector<PlannedSprite>> atlases;
    // By key.
    std::map<std::string, PlannedPicture> pictures;

private:
    PlannedSprite ReadSprite(SvgElement element, const std::string& path);
    const PlannedPicture* Add(Recipe recipe, const Engine::DataNode& source);

    Sources& _sources;
    // Many rigs are made of the same pieces; this spares writing their drawings again.
    std::map<std::string, const PlannedPicture*> _attachments;
};

}  // namespace Bake
