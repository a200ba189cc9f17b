/*
 * Runs pack requests as routines that look at the delivery's state once a frame and report through
 * callbacks. LoadAssetBundle starts the loading routine, which may stop to ask about mobile data
 * and finally passes on both the pack and the error. Answers that arrive by callback are put in an
 * Answer, and the routine waits until it holds a value.
 */
#include "Module/Localize/Scripts/AssetBundleDownloader.h"

#include "Engine/Content/Fields.h"
#include "Module/Localize/Scripts/AosBundleLoadErrorInfo.h"

namespace Brelo::Module::Localize {
namespace {

// Lives in a routine and owns the callback that fills it, so a late answer finds nothing to write to.
template <class T>
struct Answer : Tracked {
    // Empty until the callback has run, so a refusal (false) is not mistaken for no answer yet.
    std::optional<T> value;
};

}  // namespace

REGISTER_COMPONENT(AssetBundleDownloader);

void AssetBundleDownloader::LoadAssetBundle(std::string name, Callback<float> onProgress, Result onResult) {
    StartRoutine(CLoadAssetBundle(std::move(name), std::move(onProgress), std::move(onResult)));
}

Routine AssetBundleDownloader::CLoadAssetBundle(std::string name, Callback<float> onProgress, Result onResult) {
    const auto request = _bundleRequest = PackDelivery::Current().Retrieve(name);
    // A request that is done from the start skips this loop, so onProgress may never be called.
    while (!request->isDone) {
        if (request->isWaitingForWifi) {
            Answer<bool> accepted;
            PackDelivery::Current().ConfirmCellularData({&accepted, [&](DeliveryError error, bool yes) {
                                                             // Consent counts only without an error; a yes that
                                                             // comes with an error is a refusal.
                                                             accepted.value = yes && error == DeliveryError::NoError;
                                                         }});
            co_await Until([&] { return accepted.value.has_value(); });
            // A refusal quits the game, and onResult is not called.
            if (!*accepted.value) co_return World::Current().Quit();
            // Without this wait the loop could see the flag still set in the next frame and ask
            // the player again.
            co_await Until([&] { return !request->isWaitingForWifi; });
        }
        onProgress(request->progress);
        co_await NextFrame();
    }
    if (request->error != DeliveryError::NoError) {
        Log::Error("LoadAssetBundle Error : {0}", EnumName(request->error));
        co_await NextFrame();
    }
    // Reached after success and failure alike, so the receiver has to check the pack for null.
    onResult(request->bundle, AosBundleLoadErrorInfo(request->error));
}

void AssetBundleDownloader::RemoveAssetBundle(const std::string& name, Callback<bool> onRemoved) {
    PackDelivery::Current().Remove(
        name, {this, [onRemoved](DeliveryError error) { onRemoved(error == DeliveryError::NoError); }});
}

Routine AssetBundleDownloader::CGetDownloadSize(std::string name, Callback<std::int64_t> onSize) {
    Answer<std::int64_t> size;
    PackDelivery::Current().AskDownloadSize(name, {&size, [&](DeliveryError error, std::int64_t bytes) {
                                                       // An error becomes -1, because 0 could be a real
                                                       // size.
                                                       size.value = error == DeliveryError::NoError ? bytes : -1;
                                                   }});
    co_await Until([&] { return size.value.has_value(); });
    onSize(*size.value);
}

}  // namespace Brelo::Module::Localize
