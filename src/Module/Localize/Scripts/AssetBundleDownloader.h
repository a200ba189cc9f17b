/*
 * Declares the component through which packs are loaded, measured and removed. Loading and removal
 * report by callback, while CGetDownloadSize is a routine that the caller has to run.
 */
#pragma once

#include "Module/Localize/Scripts/bundleRequestError.h"

namespace Brelo::Module::Localize {

// Fetches and removes packs through the pack delivery.
class AssetBundleDownloader : public Component {
public:
    using Result = Callback<Asset<AssetBundle>, const bundleRequestError&>;

    // Returns before the pack is there; onResult later gets the pack, or null, with the error.
    void LoadAssetBundle(std::string name, Callback<float> onProgress, Result onResult);
    bool IsDownloaded(const std::string& name) const { return PackDelivery::Current().IsDownloaded(name); }
    void RemoveAssetBundle(const std::string& name, Callback<bool> onRemoved);
    // In bytes, or -1.
    Routine CGetDownloadSize(std::string name, Callback<std::int64_t> onSize);

private:
    Routine CLoadAssetBundle(std::string name, Callback<float> onProgress, Result onResult);

    // Holds the latest request only; each running routine keeps its own pointer as well.
    std::shared_ptr<const PackRequest> _bundleRequest;
};

}  // namespace Brelo::Module::Localize
