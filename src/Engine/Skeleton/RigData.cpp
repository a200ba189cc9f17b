/*
 * Turns a rig's files into a Rig once and hands out each skin's sprites. GetRig takes the result
 * of ReadAhead if there is one and otherwise builds on the spot; GetPictures looks up the sprites
 * in the skin's atlas and remembers them weakly, so that holders share one list.
 */
#include "Engine/Skeleton/RigData.h"

#include <nlohmann/json.hpp>

#include "Engine/Graphics/Atlas.h"
#include "Engine/Skeleton/RigSource.h"

namespace Engine {

Asset<RigData> RigData::Load(const std::string& path) {
    if (!Content::Exists(path + std::string(Rig::kEnding)))
        throw std::runtime_error("there is no rig \"" + path + "\"");
    const auto data = std::make_shared<RigData>();
    data->_path = path;
    return data;
}

// Reads only files, so that it may run on any thread.
RigData::Built RigData::Build(const std::string& path) {
    const RigSource source(path, [](const std::string& file) {
        return std::make_shared<const DataNode>(Content::ReadYaml(file + std::string(Rig::kEnding)));
    });
    const bool hasArt = !source.art.empty();
    std::map<std::string, std::array<float, 2>> pivots;
    if (hasArt) nlohmann::json::parse(Content::ReadBytes(path + std::string(kBakedEnding))).at("pivots").get_to(pivots);
    // A bone that the baked file does not list gets the pivot 0 0.
    return {source.Build([&](const std::string& bone) { return Vec2(pivots[bone][0], pivots[bone][1]); }), hasArt};
}

const Rig& RigData::GetRig() {
    if (_rig) return *_rig;
    // Waits for the other thread if it is still building, and rethrows its fault. The future is
    // spent then, so a later call builds anew.
    Built built = _ahead.valid() ? _ahead.get() : Build(_path);
    _hasArt = built.hasArt;
    return _rig.emplace(std::move(built.rig));
}

void RigData::ReadAhead() {
    if (!_rig && !_ahead.valid()) _ahead = std::async(std::launch::async, &RigData::Build, _path);
}

std::shared_ptr<const RigData::Pictures> RigData::GetPictures(int skin) {
    if (auto held = _pictures[skin].lock()) return held;
    // Must come before _hasArt is read, because GetRig sets it.
    const Rig& rig = GetRig();
    const Asset<Atlas> atlas = _hasArt ? LoadAsset<Atlas>(_path + "." + rig.skins[skin].name) : nullptr;
    const auto pictures = std::make_shared<Pictures>();
    // This order is the numbering of firstPicture, so an attachment without a sprite still takes
    // up a null entry.
    for (const Rig::Slot& slot : rig.slots) {
        for (const Rig::Attachment& attachment : slot.attachments) {
            pictures->push_back(atlas ? atlas->Find(slot.name + "/" + attachment.name) : nullptr);
        }
    }
    _pictures[skin] = pictures;
    return pictures;
}

}  // namespace Engine
