#pragma once

#include "Engine/Skeleton/RigSource.h"
#include "Files.h"
#include "SvgSheet.h"

namespace Bake {

// A rig together with the drawings of its pieces.
struct RigArt {
    explicit RigArt(Engine::RigSource source) : source(std::move(source)) {}

    SvgElement FindPiece(const std::string& name, const std::string& prefix) const;
    // The groups that make up one attachment in one skin, back to front.
    std::vector<SvgElement> Layers(const Engine::Rig::Skin& skin, const Engine::Rig::Slot& slot, int attachment) const;

    Engine::RigSource source;
    SvgScope scope;
    Engine::Rig rig;
    std::map<std::string, std::array<float, 2>> pivots;
};

// The content folder; each file is parsed once. Faults are ContentErrors.
class Sources {
public:
    explicit Sources(fs::path folder) : _folder(std::move(folder)) {}

    const SvgSheet& Sheet(const std::string& fileName);
    Engine::RigSource RigSource(const std::string& path);
    const RigArt& Rig(const std::string& path);

private:
    std::string Read(const std::string& fileName) const;
    void Include(SvgScope& scope, const Engine::DataNode& path);

    fs::path _folder;
    std::map<std::string, std::unique_ptr<SvgSheet>> _sheets;
    std::map<std::string, std::shared_ptr<const Engine::DataNode>> _rigFiles;
    std::map<std::string, std::unique_ptr<RigArt>> _rigs;
};

}  // namespace Bake
