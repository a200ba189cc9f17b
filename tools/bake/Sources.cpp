/*
 * Loads sheets and rig files on demand, keeps them, and finds the drawings of a rig's pieces in
 * them. Sheet follows includes recursively, and Include collects the results in a scope, whose
 * order matters because later sheets win. Rig fills its scope before it builds, since the build
 * asks for pivots that are looked up there. Elements and scopes point into the kept sheets, so the
 * Sources must outlive them.
 */
#include "Sources.h"

#include "Engine/Content/Fields.h"

namespace Bake {

using Engine::DataNode;

// With the prefix "knight-", "arm" is sought as "knight-arm" and then as plain "arm". The result
// is empty if neither exists.
SvgElement RigArt::FindPiece(const std::string& name, const std::string& prefix) const {
    const SvgElement own = FindElement(scope, prefix + name);
    return own ? own : FindElement(scope, name);
}

std::vector<SvgElement> RigArt::Layers(const Engine::Rig::Skin& skin, const Engine::Rig::Slot& slot,
                                       int attachment) const {
    const std::string& prefix = skin.prefix.empty() ? source.prefix : skin.prefix;
    std::vector<SvgElement> layers;
    for (const std::string& written : slot.attachments[attachment].pieces) {
        // A skin may swap one written piece for several names, or for an empty list, which drops
        // the piece.
        const auto swapped = skin.pieces.find(written);
        for (const std::string& name : swapped == skin.pieces.end() ? std::vector{written} : swapped->second) {
            if (!layers.emplace_back(FindPiece(name, prefix))) {
                slot.source.Fail(fmt::format("there is no piece \"{}{}\" for the skin {}", prefix, name, skin.name));
            }
            if (skin.markings.empty()) continue;
            // Markings are optional, unlike pieces: for "arm" and "stripes" this tries
            // "arm-stripes". They follow their piece and so lie on top of it.
            if (const SvgElement markings = FindPiece(name + "-" + skin.markings, prefix)) layers.push_back(markings);
        }
    }
    return layers;
}

std::string Sources::Read(const std::string& fileName) const {
    if (!fs::exists(_folder / fileName)) throw std::runtime_error("there is no " + fileName);
    return ReadFile(_folder / fileName);
}

const SvgSheet& Sources::Sheet(const std::string& fileName) {
    if (const auto known = _sheets.find(fileName); known != _sheets.end()) return *known->second;
    auto parsed = std::make_unique<SvgSheet>(fileName, Read(fileName));
    // Listed before its includes are followed, so that two sheets may include each other.
    SvgSheet& sheet = *(_sheets[fileName] = std::move(parsed));
    sheet.scope = {&sheet};
    try {
        SvgScope scope;
        const DataNode includes = sheet.Root().Words("data-include");
        for (const DataNode& path : includes.items) Include(scope, path);
        // A loop of includes can bring the sheet into its own list. It has to stand last, so that
        // its own ids win: if A and B include each other and A is read first, A ends with {B, A}
        // and B with {A, B}.
        std::erase(scope, &sheet);
        sheet.scope.insert(sheet.scope.begin(), scope.begin(), scope.end());
    } catch (...) {
        // Set aside, not freed: a sheet that includes this one in turn may point to it.
        _sheets[fmt::format("{}?{}", fileName, _sheets.size())] = std::move(_sheets.extract(fileName).mapped());
        throw;
    }
    return sheet;
}

void Sources::Include(SvgScope& scope, const DataNode& path) {
    const std::string loose = path.AsText() + ".svg";
    const std::string atlas = path.text + std::string(SvgSheet::kAtlasEnding);
    // The atlas sheet is taken only when there is no plain one. If both are missing, the plain
    // name is the one reported.
    const bool onlyAtlas = !fs::exists(_folder / loose) && fs::exists(_folder / atlas);
    Engine::Detail::Blame(path, [&] { Extend(scope, Sheet(onlyAtlas ? atlas : loose).scope); });
}

Engine::RigSource Sources::RigSource(const std::string& path) {
    return {path, [this](const std::string& wanted) {
                const std::string fileName = wanted + std::string(Engine::Rig::kEnding);
                // The entry stays null if reading or parsing throws, so the next request tries
                // again. The returned source calls back into this object and must not outlive it.
                auto& file = _rigFiles[wanted];
                if (!file) file = std::make_shared<const DataNode>(DataNode::Parse(Read(fileName), fileName));
                return file;
            }};
}

const RigArt& Sources::Rig(const std::string& path) {
    if (_rigs[path]) return *_rigs[path];
    auto art = std::make_unique<RigArt>(RigSource(path));
    for (const DataNode* sheet : art->source.art) Include(art->scope, *sheet);
    // A bone takes the pivot of the piece that has its name. With no such piece, or no data-pivot
    // on it, the bone gets (0, 0) and is not listed in `pivots`.
    art->rig = art->source.Build([&](const std::string& bone) {
        const SvgElement piece = art->FindPiece(bone, art->source.prefix);
        if (!piece.Has("data-pivot")) return Engine::Vec2();
        const std::vector<float> pivot = piece.Numbers("data-pivot", 2);
        art->pivots[bone] = {pivot[0], pivot[1]};
        return Engine::Vec2(pivot[0], pivot[1]);
    });
    return *(_rigs[path] = std::move(art));
}

}  // namespace Bake
