/*
 * Keeps the delivery in use as part of the world's state.
 */
#include "Module/Localize/Scripts/PackDelivery.h"

#include "Module/Localize/Scripts/InstalledPacks.h"

namespace Brelo::Module::Localize {
namespace {

// Starts with the installed packs, so Current works before any call of Use.
struct Chosen {
    std::shared_ptr<PackDelivery> delivery = std::make_shared<InstalledPacks>();
};

}  // namespace

PackDelivery& PackDelivery::Current() { return *World::Get<Chosen>().delivery; }
// Lets go of the former delivery, so a reference from Current should not be kept across this call.
void PackDelivery::Use(std::shared_ptr<PackDelivery> delivery) { World::Get<Chosen>().delivery = std::move(delivery); }

}  // namespace Brelo::Module::Localize
