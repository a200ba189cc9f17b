#pragma once

#include "Module/Localize/Scripts/AssetBundle.h"

namespace Brelo::Module::Localize {

enum class DeliveryError {
    NoError,
    AppUnavailable,
    BundleUnavailable,
    NetworkError,
    AccessDenied,
    InsufficientStorage = 7,
    AssetBundleLoadingError,
    Canceled,
    InternalError,
    PlayStoreNotFound,
    NetworkUnrestricted,
    AppNotOwned,
};

// A pack on its way. The delivery fills it in; the caller looks at it once a frame.
struct PackRequest {
    bool isDone = false;
    bool isWaitingForWifi = false;
    float progress = 0;
    DeliveryError error = DeliveryError::NoError;
    Asset<AssetBundle> bundle;
};

// Where language packs come from on demand. Each callback is called once, at once or later, on the main thread.
class PackDelivery {
public:
    // The installed packs, unless another delivery has been put in their place.
    static PackDelivery& Current();
    static void Use(std::shared_ptr<PackDelivery> delivery);

    virtual ~PackDelivery() = default;

    virtual std::shared_ptr<const PackRequest> Retrieve(const std::string& pack) = 0;
    // Asks the player whether mobile data may be used.
    virtual void ConfirmCellularData(Callback<DeliveryError, bool> answer) = 0;
    virtual bool IsDownloaded(const std::string& pack) const = 0;
    virtual void Remove(const std::string& pack, Callback<DeliveryError> answer) = 0;
    // In bytes.
    virtual void AskDownloadSize(const std::string& pack, Callback<DeliveryError, std::int64_t> answer) = 0;
};

}  // namespace Brelo::Module::Localize
