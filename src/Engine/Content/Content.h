#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Content/DataNode.h"

namespace Engine {

// The game's read-only data: share/vetaria beside the program's bin folder. File names here carry their ending.
namespace Content {

// Searched before the game's own folder. A folder's loose files are found before those in its store.
void AddRoot(const std::filesystem::path& folder);
// A file, or a folder that holds any.
bool Exists(const std::string& name);
// The bytes of the files under a folder, in the first root that has any.
std::uintmax_t FolderSize(const std::string& folder);
// The names of all files with that ending, sorted.
std::vector<std::string> List(std::string_view ending);
// Scene name to file name.
const std::map<std::string, std::string>& Scenes();

// These throw when the file is missing or broken.
std::string ReadBytes(const std::string& fileName);
DataNode ReadYaml(const std::string& fileName);
DataNode ReadScene(const std::string& name);

}  // namespace Content

// Shared data named by a resource path. It stays loaded while anything holds it, also beyond its scene.
template <class T>
using Asset = std::shared_ptr<T>;

// T::Load(path) makes the asset, or throws.
template <class T>
Asset<T> LoadAsset(const std::string& path) {
    static std::map<std::string, std::weak_ptr<T>> loaded;
    Asset<T> asset = loaded[path].lock();
    if (!asset) loaded[path] = asset = T::Load(path);
    return asset;
}

}  // namespace Engine
