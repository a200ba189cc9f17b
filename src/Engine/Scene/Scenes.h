#pragma once

#include <string>

#include "Engine/Core/Event.h"

namespace Engine {

class DataNode;
struct PendingScene;

// A scene on its way in. Harmless once it has arrived.
class SceneLoad {
public:
    SceneLoad() = default;
    explicit SceneLoad(Ref<PendingScene> pending) : _pending(pending) {}

    // 0.9 when only the activation is left, 1 when done.
    float Progress() const;
    bool IsDone() const { return !_pending; }
    void AllowActivation() const;

private:
    Ref<PendingScene> _pending;
};

namespace Scenes {

bool Exists(const std::string& name);
const std::string& ActiveName();
// The scene replaces the present one at the start of the next frame. One that is missing or broken is logged, and the
// present one stays.
SceneLoad Load(const std::string& name);
// Reads the scene in the background and holds it until AllowActivation. beforeActivation is the old scene's last
// moment.
SceneLoad LoadHeld(const std::string& name, Action beforeActivation = {});
// The game is soon to go to this scene: its data is read and its pictures decoded in the background, and a load of it
// takes up what has been done. Nothing else changes, and nothing waits for it.
void Expect(const std::string& name);
// Replaces the scene at once; only for use between frames. Throws on broken content.
void Open(const std::string& name, const DataNode& scene);
// Raised with the scene's name after its creation hooks and before its first-frame hooks.
Event<const std::string&>& Loaded();
// Raised just before the old scene is destroyed.
Event<>& Unloading();

}  // namespace Scenes
}  // namespace Engine
