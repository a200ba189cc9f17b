#pragma once

#include <optional>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/Texture.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Localize {

// One language pack: a folder with text tables (NAME.xml), clips (Sound/NAME.opus) and a sheet of pictures
// (pictures.atlas.svg). Nothing is read before it is asked for.
class AssetBundle {
public:
    // The pack Packs/<name> of the game's data; null when there is none.
    static Asset<AssetBundle> Open(const std::string& name);

    explicit AssetBundle(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::optional<std::string> LoadText(const std::string& name) const;
    Asset<AudioClip> LoadClip(const std::string& name) const;
    Asset<Texture> LoadTexture(const std::string& name) const;

private:
    std::string PathOf(const std::string& name) const { return "Packs/" + _name + "/" + name; }

    std::string _name;
};

}  // namespace Brelo::Module::Localize
