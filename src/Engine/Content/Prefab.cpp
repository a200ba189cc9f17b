/*
 * Keeps a template as it was written, and expands and builds it only when Name, Instantiate or
 * Check first needs its Objects. Copies of a Prefab share one Source, so this is done once for
 * them all.
 */
#include "Engine/Content/Prefab.h"

#include "Engine/Content/Content.h"
#include "Engine/Content/ObjectBuilder.h"
#include "Engine/Content/Templates.h"

namespace Engine {

struct Prefab::Source {
    DataNode written;
    DataNode expanded;
    // Never woken; it keeps the template's assets loaded between copies.
    std::unique_ptr<GameObject> model;
};

Prefab::Prefab(const DataNode& source) : _source(std::make_shared<Source>()) {
    _source->written = source;
    // A bare path such as "enemies/tank" becomes the map {use: enemies/tank}, so both ways of
    // writing a template expand alike.
    if (source.IsText()) {
        _source->written.kind = DataNode::Kind::Map;
        _source->written.items.emplace_back(source).key = "use";
    }
}

Prefab Prefab::Load(const std::string& path) {
    const std::string fileName = path + std::string(Templates::kEnding);
    if (!Content::Exists(fileName)) return {};
    return Prefab(DataNode{DataNode::Kind::Text, {}, path, {}, std::make_shared<const std::string>(fileName), 1});
}

const DataNode& Prefab::Objects() const {
    if (!_source) throw std::logic_error("there is no template to copy");
    // The model is set last, so when expanding or building throws, the next call starts over.
    if (!_source->model) {
        _source->expanded = {DataNode::Kind::List, {}, {}, {Templates::ExpandObject(_source->written)}};
        _source->model = ObjectBuilder().Build(_source->expanded);
    }
    return _source->expanded;
}

GameObject& Prefab::Instantiate(ObjectRef parent) const {
    return ObjectBuilder().Spawn(Objects(), parent, std::nullopt);
}

GameObject& Prefab::Instantiate(Vec2 position, ObjectRef parent) const {
    return ObjectBuilder().Spawn(Objects(), parent, position);
}

void Prefab::Check() const { ObjectBuilder({.checkPrefabs = true}).Build(Objects()); }

}  // namespace Engine
