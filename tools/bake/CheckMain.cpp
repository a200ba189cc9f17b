// Loads all baked content once, as the game would, and prints what is wrong with it.

#include <set>

#include "Engine/Content/Fields.h"
#include "Engine/Content/Templates.h"
#include "Engine/Skeleton/RigData.h"
#include "Module/Sound/Scripts/SoundSourceData.h"

using namespace Engine;

namespace {

// Gathers the text of every "use" at any depth, the given node included.
void CollectUses(const DataNode& node, std::set<std::string>& used) {
    if (node.key == "use") used.insert(node.text);
    for (const DataNode& item : node.items) CollectUses(item, used);
}

// Gathers errors from two sides: exceptions, which ForEach catches file by file, and lines that
// the loading code logs without throwing.
class Checker {
public:
    // Templates come last, because CheckTemplates passes over those that the scenes have already
    // used.
    std::set<std::string> Run() {
        // Held to the end, so that the scenes need not read them again.
        std::vector<std::shared_ptr<void>> assets;
        ForEach(RigData::kBakedEnding, [&](const std::string& path) {
            const Asset<RigData> rig = LoadAsset<RigData>(path);
            // Asks for the pictures of each skin, so that a missing one shows up even if no scene
            // wears that skin.
            for (size_t skin = 0; skin < rig->GetRig().skins.size(); ++skin) rig->GetPictures(skin);
            assets.push_back(rig);
        });
        ForEach(".sounds.yaml", [&](const std::string& path) {
            assets.push_back(LoadAsset<Brelo::Module::Sound::SoundSourceData>(path));
        });
        ForEach(".scene.yaml", [](const std::string& path) {
            // The scene is read by its bare name: "a/b/Ward" becomes "Ward".
            const DataNode scene = Content::ReadScene(std::filesystem::path(path).filename());
            ObjectBuilder({.checkPrefabs = true}).Build(Templates::ExpandScene(scene));
        });
        CheckTemplates();
        _errors.insert(_logged.lines.begin(), _logged.lines.end());
        return _errors;
    }

private:
    // A template that is part of something else, or that must be given parameters, need not stand alone.
    void CheckTemplates() {
        // The first pass must see all templates before the second judges any, since one may be
        // used by a file that comes later.
        std::set<std::string> parts;
        ForEach(Templates::kEnding, [&](const std::string& path) {
            const DataNode file = Content::ReadYaml(path + std::string(Templates::kEnding));
            CollectUses(file, parts);
            // A parameter without a value in the file has no default, so its template cannot be
            // built by itself.
            if (std::ranges::any_of(file["params"].AsMap(), &DataNode::IsEmpty)) parts.insert(path);
        });
        ForEach(Templates::kEnding, [&](const std::string& path) {
            if (!parts.contains(path) && !Templates::WasUsed(path)) Prefab::Load(path).Check();
        });
    }

    void ForEach(std::string_view ending, const std::function<void(const std::string&)>& check) {
        for (const std::string& file : Content::List(ending)) {
            try {
                check(file.substr(0, file.size() - ending.size()));
            } catch (const ContentError& error) {
                _errors.insert(error.what());
            } catch (const std::exception& error) {
                _errors.insert(fmt::format("{}:1: {}", file, error.what()));
            }
        }
    }

    World _world;
    // Listens from the moment the Checker is made, so nothing logged during Run is missed.
    Log::Capture _logged{Log::Level::Error};
    std::set<std::string> _errors;
};

}  // namespace

// Exits with 1 if there was any error, which lets a build stop on it.
int main() {
    const std::set<std::string> errors = Checker().Run();
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    return !errors.empty();
}
