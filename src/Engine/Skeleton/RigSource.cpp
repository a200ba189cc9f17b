/*
 * Merges a rig file with the files it extends and builds a Rig from the result. Take walks the
 * files, bases first, and gathers pointers to their nodes, with later definitions replacing
 * earlier ones of the same key. Build then turns the nodes into skins, bones, slots and
 * animations, in that order, since slots look up bones and both decide where a number lies in a
 * pose. The rest pose grows alongside: all bones' numbers first, then each slot's.
 */
#include "Engine/Skeleton/RigSource.h"

#include "Engine/Content/Fields.h"
#include "Engine/Skeleton/AnimationReader.h"

namespace Engine {
namespace {

using Nodes = std::vector<const DataNode*>;

auto FindKey(auto& nodes, std::string_view key) { return std::ranges::find(nodes, key, &DataNode::key); }

void AddOrReplace(Nodes& nodes, const DataNode& node) {
    const auto old = FindKey(nodes, node.key);
    if (old == nodes.end()) {
        nodes.push_back(&node);
    } else {
        *old = &node;
    }
}

// A slot without a neighbour takes the place of its namesake, or goes to the end. One with a
// neighbour is taken out first and then put in anew: with a, b, c so far, a new c with "before" a
// gives c, a, b. If both "before" and "after" are written, "before" counts.
void PlaceSlot(Nodes& slots, const DataNode& slot) {
    const DataNode& neighbour = slot.Find("before") ? slot["before"] : slot["after"];
    if (neighbour.IsEmpty()) return AddOrReplace(slots, slot);
    std::erase_if(slots, [&](const DataNode* old) { return old->key == slot.key; });
    // Searched only after the erasing, which would make the iterator invalid. A slot that names
    // itself as its neighbour is therefore not found.
    const auto place = FindKey(slots, neighbour.AsText());
    if (place == slots.end()) neighbour.Fail(fmt::format("there is no slot \"{}\" so far", neighbour.text));
    slots.insert(place + (neighbour.key == "after"), &slot);
}

std::vector<std::string> Names(const DataNode& node) {
    std::vector<std::string> names;
    for (const DataNode& item : node.OneOrMany()) names.push_back(item.AsText());
    return names;
}

Rig::Skin ReadSkin(const DataNode& data) {
    data.AllowOnly({"class", "markings", "prefix", "pieces"});
    Rig::Skin skin{data.key, data["class"].AsText(), data["markings"].AsText(), data["prefix"].AsText()};
    for (const DataNode& piece : data["pieces"].AsMap()) {
        // "none" gives an empty list, which differs from leaving the piece out of the map.
        skin.pieces[piece.key] = piece.text == "none" ? std::vector<std::string>() : Names(piece);
    }
    return skin;
}

void AppendRest(Rig& rig, int slot) {
    const DataNode& data = rig.slots[slot].source;
    const DataNode& show = data["show"];
    // Without "show" the first attachment shows. The word "none" hides them all, unless an
    // attachment bears that name, as the names are tried first.
    int shown = rig.slots[slot].attachments.empty() ? Rig::kNone : 0;
    if (!show.IsEmpty()) {
        shown = rig.FindAttachment(slot, show.AsText());
        if (shown == Rig::kNone && show.text != "none")
            show.Fail(fmt::format("there is no attachment \"{}\"", show.text));
    }
    Color color = data.Find("color") ? data["color"].AsColor() : kWhite;
    if (data.Find("alpha")) color.a = data["alpha"].AsFloat();
    // The order must be that of Rig::SlotValue, and slots must be appended in their own order, or
    // IndexOf would point at the wrong numbers. A written "alpha" replaces that of the color.
    rig.rest.insert(rig.rest.end(), {static_cast<float>(shown), color.r, color.g, color.b, color.a});
}

}  // namespace

RigSource::RigSource(const std::string& path, const FileReader& readFile) { Take(path, readFile); }

void RigSource::Take(const std::string& path, const FileReader& readFile) {
    // A rig reached by two ways counts once, or its second coming would undo what was replaced in between.
    if (!paths.insert(path).second) return;
    // The lists hold bare pointers into the nodes, so _files keeps each document alive as long as
    // this object.
    const DataNode& file = *_files.emplace_back(readFile(path));
    file.AllowOnly({"extends", "art", "prefix", "density", "skins", "bones", "slots", "animations"});
    // Bases are taken before the file's own entries, so that these win; among several bases the
    // later wins. The path is already in paths by now, which also ends a circle of files that
    // extend each other.
    for (const DataNode& base : file["extends"].OneOrMany()) {
        Detail::Blame(base, [&] { Take(base.AsText(), readFile); });
    }

    if (file["art"].IsText()) art.push_back(&file["art"]);
    for (const DataNode& sheet : file["art"].items) art.push_back(&sheet);
    if (file.Find("prefix")) prefix = file["prefix"].AsText();
    if (const DataNode* written = file.Find("density"); written && (density = written->AsFloat()) <= 0) {
        written->Fail("must be above 0");
    }
    for (const DataNode& skin : file["skins"].AsMap()) AddOrReplace(_skins, skin);
    for (const DataNode& bone : file["bones"].AsMap()) AddOrReplace(_bones, bone);
    // Slots are kept with their repetitions, because Build replays them in order to find each
    // one's place.
    for (const DataNode& slot : file["slots"].AsMap()) _slots.push_back(&slot);
    for (const DataNode& animation : file["animations"].AsMap()) {
        AddOrReplace(_animations, animation);
        // Remembered by node and not by name, so that an animation replaced by a file with art
        // does not count as a library one.
        if (!file.Find("art")) _libraryAnimations.insert(&animation);
    }
}

Rig RigSource::Build(const PivotFinder& findPivot) const {
    Rig rig;
    for (const DataNode* skin : _skins) rig.skins.push_back(ReadSkin(*skin));
    if (rig.skins.empty()) rig.skins.push_back({"default"});

    std::vector<Vec2> origins;
    DataNode plainRoot;
    plainRoot.key = "root";
    const auto root = FindKey(_bones, "root");
    // The root goes first, even when no file describes it, because AddBone takes the first bone
    // for the root and makes 0 the parent of bones that name none.
    AddBone(rig, root == _bones.end() ? plainRoot : **root, findPivot, origins, 0);
    for (const DataNode* bone : _bones) AddBone(rig, *bone, findPivot, origins, 0);
    // One row in the order of Rig::BoneValue: no shift or turn, scale 1 1, no shear. All bones
    // must be in before the first slot: with 3 bones, the alpha of slot 1 lies at 3 * 6 + 1 * 5 +
    // 4 = 27.
    for (size_t i = 0; i < rig.bones.size(); ++i) rig.rest.insert(rig.rest.end(), {0, 0, 0, 1, 1, 0});

    Nodes slots;
    for (const DataNode* slot : _slots) PlaceSlot(slots, *slot);
    for (const DataNode* slot : slots) AddSlot(rig, *slot);
    AnimationReader reader(rig, _animations, _libraryAnimations);
    for (const DataNode* animation : _animations) rig.animations.emplace_back(animation->key, reader.Read(*animation));
    return rig;
}

// Adds a bone after its ancestors, by recursion, and returns its index. A bone that is already in,
// as the parent of an earlier one, is just looked up. origins runs parallel to rig.bones.
int RigSource::AddBone(Rig& rig, const DataNode& data, const PivotFinder& findPivot, std::vector<Vec2>& origins,
                       size_t depth) const {
    if (const int known = rig.FindBone(data.key); known != Rig::kNone) return known;
    // A chain without a circle has at most _bones.size() bones, so a greater depth proves one.
    if (depth > _bones.size()) data.Fail("is its own ancestor");
    data.AllowOnly({"parent", "origin", "at", "rotate", "scale"});

    const bool isRoot = rig.bones.empty();
    Rig::Bone bone{data.key, isRoot ? Rig::kNone : 0};
    if (const DataNode& parent = data["parent"]; !parent.IsEmpty()) {
        if (isRoot) parent.Fail("the root has none");
        if (parent.AsText() != "root") {
            const auto found = FindKey(_bones, parent.text);
            if (found == _bones.end()) parent.Fail(fmt::format("there is no bone \"{}\"", parent.text));
            bone.parent = AddBone(rig, **found, findPivot, origins, depth + 1);
        }
    }
    const Vec2 parentOrigin = isRoot ? Vec2() : origins[bone.parent];
    // pieceOrigin is the negative of the parent's "at", so this is the parent's origin plus its
    // "at".
    const Vec2 parentJoint = isRoot ? Vec2() : parentOrigin - rig.bones[bone.parent].pieceOrigin;
    const Vec2 origin = data.Find("origin") ? FromPixels(data["origin"].AsVec2()) : parentOrigin;
    const Vec2 at = FromPixels(data.Find("at") ? data["at"].AsVec2() : isRoot ? Vec2() : findPivot(data.key));
    // The joint seen from the parent's joint. In world units, with both origins at 0 0, a parent's
    // joint at 0 2 and this one at 1 5 give 1 3.
    bone.position = origin + at - parentJoint;
    bone.pieceOrigin = -at;
    // Files count degrees clockwise, the rig anticlockwise.
    if (data.Find("rotate")) bone.rotation = -data["rotate"].AsFloat();
    if (data.Find("scale")) bone.scale = data["scale"].AsVec2();
    origins.push_back(origin);
    rig.bones.push_back(std::move(bone));
    return rig.bones.size() - 1;
}

void RigSource::AddSlot(Rig& rig, const DataNode& data) const {
    data.AllowOnly({"bone", "piece", "pieces", "class", "show", "local", "after", "before", "alpha", "color"});
    Rig::Slot slot{.name = data.key, .styleClass = data["class"].AsText(), .source = data};
    const std::string& bone = data.Find("bone") ? data["bone"].AsText() : data.key;
    slot.bone = rig.FindBone(bone);
    if (slot.bone == Rig::kNone) data.Fail(fmt::format("there is no bone \"{}\"", bone));
    // Pieces are usually drawn around their origin and must be shifted back from the joint;
    // "local" ones have their 0 0 on the joint and keep an offset of 0.
    if (!data.Find("local") || !data["local"].AsBool()) slot.offset = rig.bones[slot.bone].pieceOrigin;

    if (const DataNode* pieces = data.Find("pieces")) {
        if (data.Find("piece")) data.Fail("has both \"piece\" and \"pieces\"");
        for (const DataNode& piece : pieces->AsMap()) {
            // A piece with nothing written after its key is its own only piece.
            slot.attachments.push_back({piece.key, piece.IsEmpty() ? std::vector{piece.key} : Names(piece)});
        }
    } else {
        slot.attachments.push_back({data.key, data.Find("piece") ? Names(data["piece"]) : std::vector{data.key}});
    }
    // After slots with 2 and 3 attachments the next one begins at 5.
    if (!rig.slots.empty()) slot.firstPicture = rig.slots.back().firstPicture + rig.slots.back().attachments.size();
    rig.slots.push_back(std::move(slot));
    AppendRest(rig, rig.slots.size() - 1);
}

}  // namespace Engine
