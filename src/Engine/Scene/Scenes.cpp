#include "Engine/Scene/Scenes.h"

#include <future>
#include <set>

#include "Engine/Content/Content.h"
#include "Engine/Content/ObjectBuilder.h"
#include "Engine/Content/Templates.h"
#include "Engine/Core/Memory.h"
#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/PageDecoder.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Hierarchy.h"

namespace Engine {
namespace {

// A scene's objects, and the sprites that they name, whether the objects start switched on or not; and the atlases of
// the skins that its rigs are dressed in, a skin's atlas being named after the rig.
struct SceneRead {
    DataNode objects;
    std::vector<std::string> sprites;
    std::vector<std::string> skins;
};

void CollectSprites(const DataNode& node, std::set<std::string>& seen, SceneRead& read) {
    if (node.IsText() && node.text.find('#') != std::string::npos && seen.insert(node.text).second) {
        read.sprites.push_back(node.text);
    }
    if (node.IsMap()) {
        const DataNode* rig = node.Find("rig");
        const DataNode* skin = node.Find("skin");
        if (rig && skin && rig->IsText() && skin->IsText()) {
            const std::string atlas = rig->text + "." + skin->text;
            if (seen.insert(atlas).second) read.skins.push_back(atlas);
        }
    }
    for (const DataNode& item : node.items) CollectSprites(item, seen, read);
}

SceneRead Read(const DataNode& scene) {
    SceneRead read{Templates::ExpandScene(scene), {}, {}};
    std::set<std::string> seen;
    CollectSprites(read.objects, seen, read);
    return read;
}

}  // namespace

struct PendingScene : Tracked {
    std::string name;
    std::future<SceneRead> read;
    std::optional<SceneRead> arrived;
    // Loaded ahead, so that the scene's pages decode while it is on its way; the scene then finds them loaded.
    std::vector<Asset<Atlas>> atlases;
    std::exception_ptr failure;
    // Counted in frames, not by the disk, so that a run repeats exactly.
    std::int64_t readyFrame = 0;
    bool allowed = false;
    Action beforeActivation;

    bool IsReady() const { return Time::Frame() >= readyFrame; }

    // Once the data has been read, its sprites' pages start to decode. Only painting waits for that.
    void ExpectPages() {
        if (arrived || !read.valid() || read.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        try {
            arrived = read.get();
        } catch (const std::exception&) {
            // The load reports it when the scene is due.
            failure = std::current_exception();
            return;
        }
        std::set<const Texture*> pages;
        const auto expect = [&](const Texture& page) {
            if (pages.insert(&page).second) World::Get<PageDecoder>().Expect(page);
        };
        for (const std::string& path : arrived->sprites) {
            const std::string atlasPath = path.substr(0, path.find('#'));
            if (!Content::Exists(atlasPath + std::string(Atlas::kEnding))) continue;
            try {
                const Asset<Atlas> atlas = LoadAsset<Atlas>(atlasPath);
                if (std::ranges::find(atlases, atlas) == atlases.end()) atlases.push_back(atlas);
                const Asset<Sprite> sprite = atlas->Find(path.substr(atlasPath.size() + 1));
                if (sprite) expect(*sprite->texture);
            } catch (const std::exception&) {
                // Building the scene reports it.
            }
        }
        // Then every page of the skins that its rigs are dressed in, which no sprite of its own names.
        for (const std::string& path : arrived->skins) {
            if (!Content::Exists(path + std::string(Atlas::kEnding))) continue;
            try {
                const Asset<Atlas> atlas = LoadAsset<Atlas>(path);
                if (std::ranges::find(atlases, atlas) == atlases.end()) atlases.push_back(atlas);
                for (const std::string& name : atlas->Names()) {
                    if (const Asset<Sprite> sprite = atlas->Find(name); sprite && sprite->texture)
                        expect(*sprite->texture);
                }
            } catch (const std::exception&) {
                // Building the scene reports it.
            }
        }
    }

    DataNode TakeObjects() {
        if (failure) std::rethrow_exception(failure);
        return std::move(arrived ? *arrived : (arrived = read.get()).value()).objects;
    }
};

namespace {

constexpr int kBackgroundFrames = 3;
// A second.
constexpr int kHeldFrames = 60;

class SceneSwitcher : public System {
public:
    SceneLoad Request(const std::string& name, bool held, Action beforeActivation = {}) {
        std::unique_ptr<PendingScene> expected = std::move(_expected);
        PendingScene& scene =
            *_pending.emplace_back(expected && expected->name == name ? std::move(expected) : Begin(name, held));
        scene.readyFrame = Time::Frame() + (held ? kBackgroundFrames : 0);
        scene.allowed = !held;
        scene.beforeActivation = std::move(beforeActivation);
        return SceneLoad(scene);
    }

    void Expect(const std::string& name) {
        const bool isOnItsWay = std::ranges::any_of(_pending, [&](const auto& scene) { return scene->name == name; });
        if (!isOnItsWay && (!_expected || _expected->name != name)) _expected = Begin(name, true);
    }

    void Activate(const std::string& name, const DataNode& objects) {
        _expected.reset();
        // Built first, so that the assets that both scenes use stay loaded.
        const std::unique_ptr<GameObject> scene = ObjectBuilder().Build(objects);
        HoldPagesShown();
        unloading();
        activeName = name;
        World::Get<Hierarchy>().ReplaceScene(*scene);
        // What the scene gone showed, and that lives on with assets the new one holds, goes first unless shown.
        World::Get<PageDecoder>().LetGoOfAll();
        Log::Debug("scene {} is open", name);
        loaded(name);
        // Whatever code the new scene's first frames run is read again from the cache at once; what ran only to build
        // it, or the driver's compiler since the last scene, need not stay.
        Memory::GiveBackCodeSoon();
    }

    void Step(Phase phase) override {
        if (phase != Phase::Scenes) return;
        if (Time::Frame() >= _heldUntil) _heldPages.clear();
        if (_expected) _expected->ExpectPages();
        for (const std::unique_ptr<PendingScene>& scene : _pending) scene->ExpectPages();
        const auto due =
            std::ranges::find_if(_pending, [](const auto& scene) { return scene->allowed && scene->IsReady(); });
        if (due == _pending.end()) return;
        const std::unique_ptr<PendingScene> scene = std::move(*due);
        _pending.erase(due);
        scene->beforeActivation();
        Activate(scene->name, scene->TakeObjects());
    }

    std::string activeName;
    Event<const std::string&> loaded;
    Event<> unloading;

    void Shutdown() override { _heldPages.clear(); }

private:
    // What the scene going out shows lives on a moment: a page that the new scene names only once it runs, such as
    // the patient's, which depends on the patient, is then the same page, still uploaded, and not read again.
    void HoldPagesShown() {
        _heldPages.clear();
        for (const Ref<Renderer>& renderer : World::Get<Hierarchy>().Root().GetComponentsInChildren<Renderer>(true))
            renderer->HoldPages(_heldPages);
        std::ranges::sort(_heldPages);
        _heldPages.erase(std::ranges::unique(_heldPages).begin(), _heldPages.end());
        _heldUntil = Time::Frame() + kHeldFrames;
    }

    static std::unique_ptr<PendingScene> Begin(const std::string& name, bool inBackground) {
        auto scene = std::make_unique<PendingScene>();
        scene->name = name;
        scene->read = std::async(inBackground ? std::launch::async : std::launch::deferred,
                                 [name] { return Read(Content::ReadScene(name)); });
        return scene;
    }

    std::vector<std::unique_ptr<PendingScene>> _pending;
    std::unique_ptr<PendingScene> _expected;
    std::vector<Asset<Texture>> _heldPages;
    std::int64_t _heldUntil = 0;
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
void Scenes::Expect(const std::string& name) {
    if (Exists(name)) Switcher().Expect(name);
}
void Scenes::Open(const std::string& name, const DataNode& scene) {
    Switcher().Activate(name, Templates::ExpandScene(scene));
}
Event<const std::string&>& Scenes::Loaded() { return Switcher().loaded; }
Event<>& Scenes::Unloading() { return Switcher().unloading; }

}  // namespace Engine
