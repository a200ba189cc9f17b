#include "Engine/Content/Content.h"

#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

namespace Engine::Content {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kSceneEnding = ".scene.yaml";

std::vector<fs::path>& Roots() {
    static std::vector roots{fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/vetaria"};
    return roots;
}

std::mutex sceneIndexMutex;
std::optional<std::map<std::string, std::string>> sceneIndex;

}  // namespace

void AddRoot(const fs::path& folder) {
    if (std::ranges::find(Roots(), folder) != Roots().end()) return;
    Roots().insert(Roots().begin(), folder);
    sceneIndex.reset();
}

std::optional<fs::path> Locate(const std::string& fileName) {
    std::error_code ignored;
    for (const fs::path& root : Roots()) {
        if (fs::exists(root / fileName, ignored)) return root / fileName;
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view ending) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& root : Roots()) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, ignored)) {
            if (entry.path().native().ends_with(ending)) names.insert(entry.path().lexically_relative(root));
        }
    }
    return {names.begin(), names.end()};
}

const std::map<std::string, std::string>& Scenes() {
    const std::scoped_lock lock(sceneIndexMutex);
    if (!sceneIndex) {
        std::map<std::string, std::string> index;
        for (const std::string& file : List(kSceneEnding)) {
            const auto [entry, isNew] = index.emplace(fs::path(file).stem().stem(), file);
            if (!isNew) throw ContentError(file + ":1: " + entry->second + " has the same scene name");
        }
        sceneIndex = std::move(index);
    }
    return *sceneIndex;
}

std::string ReadBytes(const std::string& fileName) {
    std::ifstream file(Locate(fileName).value_or(""), std::ios::binary);
    if (!file) throw std::runtime_error("there is no " + fileName);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

DataNode ReadYaml(const std::string& fileName) { return DataNode::Parse(ReadBytes(fileName), fileName); }

DataNode ReadScene(const std::string& name) {
    const auto scene = Scenes().find(name);
    if (scene == Scenes().end()) throw std::runtime_error("there is no scene \"" + name + "\"");
    return ReadYaml(scene->second);
}

}  // namespace Engine::Content
