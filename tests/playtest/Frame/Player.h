#pragma once

#include <map>
#include <set>

#include "Frame/Gesture.h"
#include "Frame/Patient.h"

// Makes a function the player of one or more scenes: REGISTER_PLAYER(PlaySkin, "_skin"). See docs/playtest.md.
#define REGISTER_PLAYER(function, ...) \
    [[maybe_unused]] static const bool k##function##Registered = ::Playtest::RegisterPlayer(function, {__VA_ARGS__})

namespace Playtest {

// What the child has come for, and what it remembers.
struct Errand {
    enum class Goal {
        // Treat `patient`.
        Patient,
        // Place a sticker on each map of the book.
        Stickers,
        // It is back on the board: close what wants closing, and choose nothing.
        Rest,
    };

    // How many gestures of that step it has made since this scene opened.
    int Count(const std::string& step) const { return gestures.contains(step) ? gestures.at(step) : 0; }
    // The present scene counts too.
    bool HasVisited(const std::string& scene) const { return std::ranges::count(scenes, scene) > 0; }

    Goal goal = Goal::Patient;
    Patient patient;
    std::vector<std::string> scenes;
    std::map<std::string, int> gestures;
};

// Asked again and again for the next gesture, given the scene as it stands. It must change nothing.
using Player = Gesture (*)(const Errand& errand);

bool RegisterPlayer(Player player, std::initializer_list<const char*> scenes);
// Null for a scene that has none, and is only watched.
Player PlayerOf(const std::string& scene);

// The components of a class on active objects, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindAll() {
    return GameObject::Root().GetComponentsInChildren<T>();
}

// The first of those, or the first that passes the test; empty when there is none.
template <class T>
Ref<T> Find(const std::function<bool(T&)>& passes = {}) {
    for (const Ref<T>& found : FindAll<T>()) {
        if (!passes || passes(*found)) return found;
    }
    return {};
}

template <class T>
Ref<T> FindTouchable() {
    return Find<T>([](T& found) { return CanTouch(found); });
}

// The first active object of that name; empty when there is none.
inline ObjectRef Named(std::string_view name) { return GameObject::FindByName(name); }

}  // namespace Playtest
