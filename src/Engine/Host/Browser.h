#pragma once

#include <string>

#include "Engine/Core/Event.h"

namespace Engine::Browser {

// Shows an http or https page in the player's browser. Any other address is refused with a warning.
bool OpenUrl(const std::string& url);
// Raised for each accepted address. Only the game's window listens, so no test or playtest opens a browser.
Event<const std::string&>& Opening();

}  // namespace Engine::Browser
