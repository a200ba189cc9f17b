/*
 * Opens a language pack by name and reads single texts, clips and pictures out of its folder.
 */
#include "Module/Localize/Scripts/AssetBundle.h"

#include "Engine/Graphics/Atlas.h"
#include "Engine/Storage/DataFolder.h"

namespace Brelo::Module::Localize {

Asset<AssetBundle> AssetBundle::Open(const std::string& name) {
    // The name is checked before it becomes part of a path, and the folder is looked up only if
    // the name passes.
    return DataFolder::IsPlainName(name) && Content::Exists("Packs/" + name) ? std::make_shared<AssetBundle>(name)
                                                                             : nullptr;
}

std::optional<std::string> AssetBundle::LoadText(const std::string& name) const {
    const std::string file = PathOf(name) + ".xml";
    // A missing table gives nullopt, which differs from a table that exists but is empty.
    return Content::Exists(file) ? std::optional(Content::ReadBytes(file)) : std::nullopt;
}

Asset<AudioClip> AssetBundle::LoadClip(const std::string& name) const {
    return AudioClip::Find(PathOf("Sound/" + name));
}

Asset<Texture> AssetBundle::LoadTexture(const std::string& name) const {
    // Pictures are sprites of one shared sheet, so the pixels are copied into a texture of their
    // own.
    const Asset<Sprite> sprite = LoadAsset<Atlas>(PathOf("pictures"))->Find(name);
    return sprite ? Texture::FromImage(sprite->ReadPixels()) : nullptr;
}

}  // namespace Brelo::Module::Localize
