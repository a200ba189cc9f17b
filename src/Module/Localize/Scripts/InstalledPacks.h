#pragma once

#include <set>

#include "Module/Localize/Scripts/PackDelivery.h"

namespace Brelo::Module::Localize {

// Serves the packs that were installed with the game, with no network. Removing one only gives it up until it is
// retrieved again: the installation is never written to.
class InstalledPacks : public PackDelivery {
public:
    std::shared_ptr<const PackRequest> Retrieve(const std::string& pack) override;
    void ConfirmCellularData(Callback<DeliveryError, bool> answer) override;
    bool IsDownloaded(const std::string& pack) const override;
    void Remove(const std::string& pack, Callback<DeliveryError> answer) override;
    void AskDownloadSize(const std::string& pack, Callback<DeliveryError, std::int64_t> answer) override;

private:
    std::set<std::string> _removed;
};

}  // namespace Brelo::Module::Localize
