#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// Owns every object, calls the per-frame hooks and carries out destruction. Game code has no need of it.
class Hierarchy : public System {
public:
    Hierarchy();

    GameObject& Root() { return _root; }
    void Enlist(Component& component);
    void Doom(GameObject& object) { _doomedObjects.push_back(object); }
    void Doom(Component& component) { _doomedComponents.push_back(component); }
    // Destroys all that is not kept across scenes, then brings the children of `next` in, all active before any hook.
    void ReplaceScene(GameObject& next);

    void Step(Phase phase) override;
    void Shutdown() override;

private:
    void RunFirstFrames();
    template <class Hook>
    void RunAll(Hook hook);
    void DestroyDoomed();
    // Whatever holds it.
    void DoomNow(GameObject& object);
    static void End(Component& component);

    GameObject _root{""};
    std::vector<Ref<Component>> _listed;
    std::vector<Ref<Component>> _awaitingFirstFrame;
    std::vector<Ref<GameObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace Engine
