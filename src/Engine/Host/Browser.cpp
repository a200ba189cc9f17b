/*
 * Checks an address and raises the current world's event for it; true means that it was accepted,
 * not that a browser managed to open it.
 */
#include "Engine/Host/Browser.h"

#include "Engine/Core/World.h"
#include "Engine/Net/Url.h"

namespace Engine::Browser {
namespace {
struct Requests : Event<const std::string&> {};
}  // namespace

bool OpenUrl(const std::string& url) {
    if (!Url::IsWeb(url)) {
        Log::Warning("not a web address, so not opened: {}", url);
        return false;
    }
    Opening()(url);
    return true;
}

Event<const std::string&>& Opening() { return World::Get<Requests>(); }

}  // namespace Engine::Browser
