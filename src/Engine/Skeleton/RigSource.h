#pragma once

#include <functional>
#include <optional>
#include <set>

#include "Engine/Skeleton/Rig.h"

namespace Engine {

// A rig file merged with all that it extends. Faults are ContentErrors.
class RigSource {
public:
    // Gives the YAML of a rig by its resource path, or throws.
    using FileReader = std::function<std::shared_ptr<const DataNode>(const std::string& path)>;
    // Gives the joint, in SVG pixels, of a bone that has no "at".
    using PivotFinder = std::function<Vec2(const std::string& bone)>;

    RigSource(const std::string& path, const FileReader& readFile);

    Rig Build(const PivotFinder& findPivot) const;

    std::vector<const DataNode*> art;
    std::string prefix;
    float density = 1.5f;
    // The resource paths of the rigs that this one takes from, and its own.
    std::set<std::string> paths;

private:
    void Take(const std::string& path, const FileReader& readFile);
    int AddBone(Rig& rig, const DataNode& bone, const PivotFinder& findPivot, std::vector<Vec2>& origins,
                size_t depth) const;
    void AddSlot(Rig& rig, const DataNode& data) const;

    std::vector<std::shared_ptr<const DataNode>> _files;
    std::vector<const DataNode*> _skins, _bones, _slots, _animations;
    // The animations of files without art of their own, which may name bones and slots that this rig lacks.
    std::set<const DataNode*> _libraryAnimations;
};

// From SVG pixels, y down, to world units.
inline Vec2 FromPixels(Vec2 pixels) { return Vec2(pixels.x, -pixels.y) / kPixelsPerUnit; }

}  // namespace Engine
