/*
 * Looks up the game's files by name in a list of root folders, each holding loose files and
 * perhaps a store. Every lookup walks the roots in order under one lock, and its visitor returns
 * true to end the walk. Reading takes the first match, while List gathers names from all roots,
 * and the scene index is built from that. A store is checked for changes on each walk, so a
 * rewritten one is picked up without a restart.
 */
#include "Engine/Content/Content.h"

#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "Engine/Content/Store.h"

namespace Engine::Content {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kSceneEnding = ".scene.yaml";

// A folder of the game's data: loose files, and the store that holds most of them.
struct Root {
    fs::path folder;
    // Opened again whenever the bake has written it anew.
    std::shared_ptr<const Store> store;
    fs::file_time_type storeTime;
    std::uintmax_t storeSize = 0;
};

std::mutex rootsMutex;

std::vector<Root>& Roots() {
    // Goes up from the program file past its bin folder: /opt/game/bin/vetaria gives
    // /opt/game/share/vetaria.
    static std::vector<Root> roots{{fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/vetaria"}};
    return roots;
}

std::shared_ptr<const Store> StoreOf(Root& root) {
    std::error_code failed;
    const fs::path file = root.folder / Store::kFileName;
    const std::uintmax_t size = fs::file_size(file, failed);
    // A root need not have a store. If the file has gone, the store opened earlier is let go as
    // well.
    if (failed) return root.store = nullptr;
    const fs::file_time_type time = fs::last_write_time(file, failed);
    // The size is compared along with the time, so a rewrite that leaves the time unchanged is
    // still noticed when the size differs.
    if (!root.store || size != root.storeSize || time != root.storeTime) {
        root.store = std::make_shared<const Store>(file);
        root.storeSize = size;
        root.storeTime = time;
    }
    return root.store;
}

// Each root in turn, the first one searched first, with its store if it has one.
template <class Visit>
void ForEachRoot(const Visit& visit) {
    // Held while the visitors run, so a visitor must not call anything that walks the roots, such
    // as Exists: the mutex cannot be locked twice by one thread.
    const std::scoped_lock lock(rootsMutex);
    for (Root& root : Roots()) {
        if (visit(root.folder, StoreOf(root))) return;
    }
}

std::mutex sceneIndexMutex;
std::optional<std::map<std::string, std::string>> sceneIndex;

}  // namespace

void AddRoot(const fs::path& folder) {
    const std::scoped_lock lock(rootsMutex);
    if (std::ranges::find(Roots(), folder, &Root::folder) != Roots().end()) return;
    // Goes in front, so its files hide those of the same name in older roots. A folder that is
    // already listed keeps its place.
    Roots().insert(Roots().begin(), Root{folder});
    sceneIndex.reset();
}

bool Exists(const std::string& name) {
    bool found = false;
    ForEachRoot([&](const fs::path& folder, const std::shared_ptr<const Store>& store) {
        std::error_code ignored;
        found = fs::exists(folder / name, ignored) || (store && (store->HasFile(name) || store->HasFolder(name)));
        return found;
    });
    return found;
}

std::uintmax_t FolderSize(const std::string& folder) {
    std::uintmax_t size = 0;
    ForEachRoot([&](const fs::path& root, const std::shared_ptr<const Store>& store) {
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file(ignored)) size += entry.file_size(ignored);
        }
        if (store) size += store->FolderSize(folder);
        // Ends the walk at the first root with any bytes, so the sizes of two roots are not added
        // together.
        return size > 0;
    });
    return size;
}

std::vector<std::string> List(std::string_view ending) {
    // Sorts the names, and keeps one entry for a file that is found both loose and in a store, or
    // in several roots.
    std::set<std::string> names;
    ForEachRoot([&](const fs::path& folder, const std::shared_ptr<const Store>& store) {
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored)) {
            // Loose files are named relative to their root, so that the same name finds them again
            // in ReadBytes.
            if (entry.path().native().ends_with(ending)) names.insert(entry.path().lexically_relative(folder));
        }
        if (store) {
            for (const auto& [name, entry] : store->Entries()) {
                if (name.ends_with(ending)) names.insert(name);
            }
        }
        return false;
    });
    return {names.begin(), names.end()};
}

const std::map<std::string, std::string>& Scenes() {
    const std::scoped_lock lock(sceneIndexMutex);
    if (!sceneIndex) {
        std::map<std::string, std::string> index;
        for (const std::string& file : List(kSceneEnding)) {
            // The ending has two parts, so two are cut off: 1.Logo.scene.yaml becomes 1.Logo.scene
            // and then 1.Logo.
            const auto [entry, isNew] = index.emplace(fs::path(file).stem().stem(), file);
            // Scenes are found by bare name, so files in different folders must not share one. The
            // same path in two roots is no clash, since List gives it once.
            if (!isNew) throw ContentError(file + ":1: " + entry->second + " has the same scene name");
        }
        sceneIndex = std::move(index);
    }
    return *sceneIndex;
}

std::string ReadBytes(const std::string& fileName) {
    // Held outside the lock, in case the bake replaces the store meanwhile.
    std::shared_ptr<const Store> inStore;
    std::optional<fs::path> loose;
    ForEachRoot([&](const fs::path& folder, const std::shared_ptr<const Store>& store) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / fileName, ignored)) {
            // Only the path is noted here; the file itself is read after the lock is released.
            loose = folder / fileName;
        } else if (store && store->HasFile(fileName)) {
            inStore = store;
        }
        return loose || inStore;
    });
    if (inStore) return *inStore->Read(fileName);
    std::ifstream file(loose.value_or(""), std::ios::binary);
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
