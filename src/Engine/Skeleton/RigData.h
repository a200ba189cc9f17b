#pragma once

#include <future>
#include <optional>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Skeleton/Rig.h"

namespace Engine {

// A rig as an asset. Holding one costs nothing: its files are read on first use, and a skin's pages when it is drawn.
//
// Beside a rig that has art the bake writes "<path>.rig.json", {"pivots": {"ear-l": [x, y]}}, and for each skin the
// atlas "<path>.<skin>", whose sprites are named "slot/attachment".
class RigData {
public:
    static constexpr std::string_view kBakedEnding = ".rig.json";
    // Numbered as Rig::Slot::firstPicture says; null for an attachment that draws nothing.
    using Pictures = std::vector<Asset<Sprite>>;

    static Asset<RigData> Load(const std::string& path);

    const std::string& Path() const { return _path; }
    // Throws when the files are broken.
    const Rig& GetRig();
    // Builds the rig on another thread, for a skeleton that code dresses with it later, so that GetRig need not
    // read its files then. A fault shows at GetRig.
    void ReadAhead();
    // A skin's pages are freed when nobody holds its pictures.
    std::shared_ptr<const Pictures> GetPictures(int skin);

private:
    std::string _path;
    struct Built {
        Rig rig;
        bool hasArt = false;
    };
    static Built Build(const std::string& path);

    std::optional<Rig> _rig;
    std::future<Built> _ahead;
    bool _hasArt = false;
    std::map<int, std::weak_ptr<const Pictures>> _pictures;
};

}  // namespace Engine
