/*
 * Looks for a picture in the data folder, then in memory, and then on the network, and answers
 * through a callback. GetSprite wraps GetTexture, which runs CGetTexture as a routine, and that
 * awaits CDownload. A download reports no outcome of its own: it puts the texture in the
 * dictionary or leaves it absent, and CGetTexture reads the result there.
 */
#include "Module/Server/Scripts/WebTextureCache.h"

#include "Engine/Content/Fields.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/DataFolder.h"

namespace Brelo::Module::Server {

REGISTER_COMPONENT(WebTextureCache);

Routine WebTextureCache::CGetTexture(std::string url, TextureAnswer callback) {
    if (const Asset<Texture> saved = GetLoadTexture(GetImageName(url))) {
        callback(true, saved);
        co_return;
    }
    const bool cached = url.empty() || _textureCacheDict.contains(url);
    if (!cached) {
        co_await NextFrame();
        // Another request for the same url may have filled the dictionary during that frame, so it
        // is asked again.
        if (!_textureCacheDict.contains(url)) co_await CDownload(url);
    }
    // An empty url counts as cached, and so answers true with null.
    callback(cached, _textureCacheDict.contains(url) ? _textureCacheDict[url] : nullptr);
}

Routine WebTextureCache::CDownload(std::string url) {
    const HttpCall call({.url = url, .timeoutSeconds = 5, .maxBytes = kMaxBytes});
    co_await call;

    const HttpResponse& response = call.Response();
    const Asset<Texture> texture = response.Succeeded() ? Texture::Decode(response.body, kMaxSide) : nullptr;
    if (!texture) {
        Log::Warning("{} : {}", url, response.Succeeded() ? "not a picture that can be shown" : response.error);
        co_return;
    }
    _textureCacheDict[url] = texture;
    if (const std::string name = GetImageName(url); name.empty()) {
        Log::Debug("{} : no file name, so kept in memory only", url);
    } else {
        // The bytes are stored as received, and only once they have decoded.
        DataFolder::Write(name, response.body);
    }
}

void WebTextureCache::GetTexture(const std::string& url, TextureAnswer callback) {
    StartRoutine(CGetTexture(url, std::move(callback)));
}

void WebTextureCache::GetSprite(const std::string& url, Callback<Asset<Sprite>> callback) {
    const auto wrap = [callback](bool, Asset<Texture> texture) {
        callback(texture ? Sprite::FromTexture(texture) : nullptr);
    };
    GetTexture(url, {this, wrap});
}

std::string WebTextureCache::GetImageName(const std::string& url) {
    const size_t ending = url.find(".png");
    // Without ".png" this passes npos on, and the name is empty. "img/cat.png" gives "cat.png";
    // "cat.png" with no slash gives "".
    const size_t slash = ending == std::string::npos ? ending : url.rfind('/', ending);
    if (slash == std::string::npos) return "";
    const std::string name = url.substr(slash + 1);
    return DataFolder::IsPlainName(name) ? name : "";
}

Asset<Texture> WebTextureCache::GetLoadTexture(const std::string& imageName) {
    const std::optional<std::string> bytes = DataFolder::Read(imageName);
    return bytes ? Texture::Decode(*bytes, kMaxSide) : nullptr;
}

}  // namespace Brelo::Module::Server
