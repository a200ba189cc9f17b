/*
 * Answers pack requests at once from the game's own data. A set of names stands in for real
 * removal: Remove adds a name, Retrieve takes it out, and IsDownloaded consults it.
 */
#include "Module/Localize/Scripts/InstalledPacks.h"

namespace Brelo::Module::Localize {
namespace {

DeliveryError Availability(const std::string& pack) {
    return AssetBundle::Open(pack) ? DeliveryError::NoError : DeliveryError::BundleUnavailable;
}

}  // namespace

std::shared_ptr<const PackRequest> InstalledPacks::Retrieve(const std::string& pack) {
    _removed.erase(pack);
    // The request is born finished, with isWaitingForWifi left false, so a caller that polls it
    // has nothing to wait for.
    return std::make_shared<PackRequest>(
        PackRequest{.isDone = true, .progress = 1, .error = Availability(pack), .bundle = AssetBundle::Open(pack)});
}

void InstalledPacks::ConfirmCellularData(Callback<DeliveryError, bool> answer) {
    answer(DeliveryError::NetworkUnrestricted, false);
}

bool InstalledPacks::IsDownloaded(const std::string& pack) const {
    return !_removed.contains(pack) && AssetBundle::Open(pack);
}

void InstalledPacks::Remove(const std::string& pack, Callback<DeliveryError> answer) {
    // The name is noted even when no such pack exists; the answer then carries BundleUnavailable.
    _removed.insert(pack);
    answer(Availability(pack));
}

void InstalledPacks::AskDownloadSize(const std::string& pack, Callback<DeliveryError, std::int64_t> answer) {
    // A missing pack is reported as 0 bytes, so the error has to be read before the size.
    const std::int64_t bytes = AssetBundle::Open(pack) ? std::int64_t(Content::FolderSize("Packs/" + pack)) : 0;
    answer(Availability(pack), bytes);
}

}  // namespace Brelo::Module::Localize
