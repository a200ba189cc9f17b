#include "Engine/Scene/Scenes.h"

#include <future>

#include "Engine/Content/Content.h"
#include "Engine/Content/ObjectBuilder.h"
#include "Engine/Content/Templates.h"
#include "Engine/Scene/Hierarchy.h"

namespace Engine {

struct PendingScene : Tracked {
    std::string name;
    std::future<DataNode> objects;
    // Counted in frames, not by the disk, so that a run repeats exactly.
    std::int64_t readyFrame = 0;
    bool allowed = false;
    Action beforeActivation;

    bool IsReady() const { return Time::Frame() >= readyFrame; }
};

namespace {

constexpr int kBackgroundFrames = 3;

class SceneSwitcher : public System {
public:
    SceneLoad Request(const std::string& name, bool held, Action beforeActivation = {}) {
        PendingScene& scene = *_pending.emplace_back(std::make_unique<PendingScene>());
        scene.name = name;
        scene.objects = std::async(held ? std::launch::async : std::launch::deferred,
                                   [name] { return Templates::ExpandScene(Content::ReadScene(name)); });
        scene.readyFrame = Time::Frame() + (held ? kBackgroundFrames : 0);
        scene.allowed = !held;
        scene.beforeActivation = std::move(beforeActivation);
        return SceneLoad(scene);
    }

    void Activate(const std::string& name, const DataNode& objects) {
        // Built first, so that the assets that both scenes use stay loaded.
        const std::unique_ptr<GameObject> scene = ObjectBuilder().Build(objects);
        unloading();
        activeName = name;
        World::Get<Hierarchy>().ReplaceScene(*scene);
        Log::Debug("scene {} is open", name);
        loaded(name);
    }

    void Step(Phase phase) override {
        if (phase != Phase::Scenes) return;
        const auto due =
            std::ranges::find_if(_pending, [](const auto& scene) { return scene->allowed && scene->IsReady(); });
        if (due == _pending.end()) return;
        const std::unique_ptr<PendingScene> scene = std::move(*due);
        _pending.erase(due);
        scene->beforeActivation();
        Activate(scene->name, scene->objects.get());
    }

    std::string activeName;
    Event<const std::string&> loaded;
    Event<> unloading;

private:
    std::vector<std::unique_ptr<PendingScene>> _pending;
};

SceneSwitcher& Switcher() { return World::Get<SceneSwitcher>(); }

}  // namespace

float SceneLoad::Progress() const { return !_pending ? 1 : _pending->IsReady() ? 0.9f : 0; }

void SceneLoad::AllowActivation() const {
    if (_pending) _pending->allowed = true;
}

bool Scenes::Exists(const std::string& name) { return Content::Scenes().contains(name); }
const std::string& Scenes::ActiveName() { return Switcher().activeName; }
SceneLoad Scenes::Load(const std::string& name) { return Switcher().Request(name, false); }
SceneLoad Scenes::LoadHeld(const std::string& name, Action beforeActivation) {
    return Switcher().Request(name, true, std::move(beforeActivation));
}
void Scenes::Open(const std::string& name, const DataNode& scene) {
    Switcher().Activate(name, Templates::ExpandScene(scene));
}
Event<const std::string&>& Scenes::Loaded() { return Switcher().loaded; }
Event<>& Scenes::Unloading() { return Switcher().unloading; }

}  // namespace Engine
