/*
 * Maps scene names to their player functions, one player to a scene.
 */
#include "Frame/Player.h"

namespace Playtest {
namespace {

// Built on first use, since static initializers in other files may register before a global here
// would exist.
std::map<std::string, Player>& Players() {
    static std::map<std::string, Player> players;
    return players;
}

}  // namespace

bool RegisterPlayer(Player player, std::initializer_list<const char*> scenes) {
    for (const std::string scene : scenes) {
        if (!Players().emplace(scene, player).second) throw std::logic_error("two players for " + scene);
    }
    return true;
}

Player PlayerOf(const std::string& scene) { return Players().contains(scene) ? Players().at(scene) : nullptr; }

}  // namespace Playtest
