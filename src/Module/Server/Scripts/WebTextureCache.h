#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Server {

// Downloads the pictures that replies point to, and keeps them in memory and in the data folder. A file on disk wins,
// so a picture is fetched once for as long as its name stays the same.
class WebTextureCache : public Core::PersistentSingleton<WebTextureCache> {
public:
    static constexpr size_t kMaxBytes = 4 << 20;
    static constexpr int kMaxSide = 2048;

    // Whether it came from the cache, and the texture or null.
    using TextureAnswer = Callback<bool, Asset<Texture>>;

    // These call back exactly once: before they return when nothing needs downloading.
    Routine CGetTexture(std::string url, TextureAnswer callback);
    void GetTexture(const std::string& url, TextureAnswer callback);
    void GetSprite(const std::string& url, Callback<Asset<Sprite>> callback);

    // From the slash before the first ".png" to the end. Empty when there is none, or that is no plain file name.
    static std::string GetImageName(const std::string& url);
    // A file of the data folder; null when it is missing or damaged.
    static Asset<Texture> GetLoadTexture(const std::string& imageName);

private:
    Routine CDownload(std::string url);

    std::map<std::string, Asset<Texture>> _textureCacheDict;
};

}  // namespace Brelo::Module::Server
